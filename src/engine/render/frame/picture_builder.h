#pragma once

#include "engine/render/frame/frame.h"
#include "engine/render/model.h"
#include "engine/render/model_look.h"
#include "engine/render/renderer.h"

namespace engine {

struct OutlineLook {
    Color color;
    float width = 0;
    bool onTop = false;
};

/// Fills a camera's picture with what the renderers submit: it culls, picks the detail, batches and sorts.
class PictureBuilder {
public:
    /// Empties the picture's lists. Its view and its shadow volume must be set.
    PictureBuilder(CameraPicture& picture, const QualityLevel& quality);

    const engine::View& View() const { return picture.view; }
    bool IsForScreen() const { return !picture.target; }
    bool Sees(Vec3 center, float radius) const { return frustum.Touches(center, radius); }

    void AddModel(const Model& model, const Mat4& placement, const ModelLook& look);
    void AddOutline(const Model& model, const Mat4& placement, const ModelLook& look, const OutlineLook& outline);
    void AddWater(WaterSheet sheet) { picture.waters.push_back(std::move(sheet)); }
    /// The list for the quads of one flat thing, which is sorted by `position`.
    SpriteList& BeginSprites(SpriteLayer layer, int order, Vec3 position);

    /// Hands the flat things to the picture, in their order.
    void Finish();

private:
    struct SpriteGroup {
        SpriteLayer layer;
        int order;
        float depth;
        size_t first;
        size_t end = 0;
    };

    SpriteList& ListOf(SpriteLayer layer);

    CameraPicture& picture;
    Detail detail;
    Frustum frustum;
    Frustum shadowFrustum;
    SpriteList unsorted;
    std::vector<SpriteGroup> groups;
};

}  // namespace engine
