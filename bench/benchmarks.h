#pragma once

namespace bench {

/// Plays the campaign without drawing: speed against real time, loading, and peak memory.
void MeasurePlay();
/// Whether memory grows over many level loads.
void MeasureReloads();
/// Plays the campaign, preparing every frame and drawing some: the longest frame, draw calls and frame rates.
void MeasureDrawing();
/// The processor's work for items in flight, against a bare loop over as many poses.
void MeasureFlights();
/// A whole frame of flying cubes, against one bare instanced draw of them.
void MeasureCubes();

}  // namespace bench
