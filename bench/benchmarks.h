#pragma once

namespace bench {

/// The processor's work for items in flight, against a bare loop over as many poses.
void MeasureFlights();
/// A whole frame of flying cubes, against one bare instanced draw of them.
void MeasureCubes();

}  // namespace bench
