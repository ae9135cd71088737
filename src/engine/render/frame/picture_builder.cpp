/*
 * Sorts models, outlines and sprites into the lists of one camera's picture, leaving out models
 * that reach neither the view nor the shadow map. The constructor empties the lists and reads the
 * view, target and shadow volume, so those must be set before it. Models and outlines go straight
 * into batches. Sprites gather in `unsorted`, split into groups by BeginSprites, and reach the
 * picture only when Finish has sorted them.
 */
#include "engine/render/frame/picture_builder.h"

#include "engine/render/material.h"

namespace engine {
namespace {

/// A model with a bounding sphere wider than this is worth the closer test of its box.
constexpr float kLargeRadius = 2;
/// A fainter thing casts no shadow.
constexpr float kFaintestCaster = 0.7f;

/// A model's extent in the world, in the form that is quickest to test.
class Extent {
public:
    Extent(const Bounds& local, const Mat4& placement) : local(local), placement(placement) {
        const float stretch = std::max({SqrLength(placement[0]), SqrLength(placement[1]), SqrLength(placement[2])});
        center = TransformPoint(placement, local.Center());
        // The longest axis stretches the whole sphere, whichever way it points: half extents of
        // 0.5 scaled by 3 give about 3 * 0.87 = 2.6, wide enough for the box test.
        radius = std::sqrt(stretch * SqrLength(local.Extents()));
    }

    bool Touches(const Frustum& frustum) const {
        if (radius <= 0 || !frustum.Touches(center, radius)) return false;
        return radius < kLargeRadius || frustum.Touches(local.Transformed(placement));
    }

private:
    // Both are references, so the bounds and the placement must outlive the extent.
    const Bounds& local;
    const Mat4& placement;
    Vec3 center;
    float radius;
};

bool IsMirrored(const Mat4& placement) {
    // The sign of the determinant: a scale of (-1, 1, 1) mirrors, while (-1, -1, 1) is only a
    // turn.
    return Dot(Cross(Vec3(placement[0]), Vec3(placement[1])), Vec3(placement[2])) < 0;
}

Color TintOf(const ModelLook& look, const Material* material) {
    return material ? look.tint * material->color : look.tint;
}

}  // namespace

PictureBuilder::PictureBuilder(CameraPicture& picture, const QualityLevel& quality)
    : picture(picture),
      detail(quality.bevels || picture.target ? Detail::Full : Detail::Plain),
      frustum(picture.view.worldToClip),
      shadowFrustum(picture.shadows ? picture.shadows->worldToClip : Mat4()) {
    for (BatchList* list : {&picture.casters, &picture.opaque, &picture.outlines, &picture.translucent,
                            &picture.outlinesOnTop, &picture.opaqueOnTop}) {
        list->Clear();
    }
    for (SpriteList* list : {&picture.groundSprites, &picture.sprites, &picture.spritesOnTop}) list->Clear();
    picture.waters.clear();
}

void PictureBuilder::AddModel(const Model& model, const Mat4& placement, const ModelLook& look) {
    const Extent extent(model.Bounds(), placement);
    const bool seen = extent.Touches(frustum);
    // A model outside the view may still throw its shadow into it.
    const bool casts = look.castsShadows && picture.shadows && extent.Touches(shadowFrustum);
    if (!(seen || casts) || look.tint.a <= 0) return;

    const bool mirrored = IsMirrored(placement);
    for (const ModelPiece& piece : model.Pieces()) {
        const Material* material = model.MaterialOf(piece.slot, look.materials);
        const Color tint = TintOf(look, material);
        const MeshInstance instance(placement, Color32::From(tint));
        const bool hasClearParts = piece.translucent || (material && material->transparent);
        if (seen) {
            BatchList& list = hasClearParts || tint.a < 1 ? picture.translucent : picture.opaque;
            list.Add({&piece.At(detail), material, mirrored}, instance);
        }
        // At a tint alpha of 0.8 a piece is drawn as translucent and still casts; at 0.5 it no
        // longer does.
        if (casts && !hasClearParts && tint.a >= kFaintestCaster) {
            // Casters keep their material only if it sways; the rest share the null one and so
            // fall into fewer batches.
            const Material* moving = material && material->sway != 0 ? material : nullptr;
            picture.casters.Add({&piece.At(Detail::Shadow), moving, mirrored}, instance);
        }
    }
}

void PictureBuilder::AddOutline(const Model& model, const Mat4& placement, const ModelLook& look,
                                const OutlineLook& outline) {
    if (outline.width <= 0 || !Extent(model.Bounds(), placement).Touches(frustum)) return;
    const bool mirrored = IsMirrored(placement);
    for (const ModelPiece& piece : model.Pieces()) {
        BatchList& list = outline.onTop ? picture.outlinesOnTop : picture.outlines;
        list.Add({&piece.At(detail).Hull(), nullptr, mirrored, outline.width},
                 {placement, Color32::From(outline.color)});
        // Outlines on top are drawn after the scene, and `opaqueOnTop` after them, so the model
        // goes in again to lie over its own outline.
        if (!outline.onTop) continue;
        const Material* material = model.MaterialOf(piece.slot, look.materials);
        picture.opaqueOnTop.Add({&piece.At(detail), material, mirrored},
                                {placement, Color32::From(TintOf(look, material))});
    }
}

SpriteList& PictureBuilder::BeginSprites(SpriteLayer layer, int order, Vec3 position) {
    // What lies on the ground is stacked by its height, not by its distance.
    const float depth = layer == SpriteLayer::Ground ? -position.y : picture.view.DepthOf(position);
    // The caller adds its quads to the returned list, and they belong to this group until the next
    // call. Finish fills in where the group ends.
    groups.push_back({layer, order, depth, unsorted.Quads().size()});
    return unsorted;
}

void PictureBuilder::Finish() {
    for (size_t i = 0; i < groups.size(); ++i) {
        // This must come before the sort, since a group ends where the one begun after it starts.
        groups[i].end = i + 1 < groups.size() ? groups[i + 1].first : unsorted.Quads().size();
    }
    // Within one order the farthest group comes first: depths 10 and 3 sort as -10 and -3. On the
    // ground, heights 0 and 1 sort as 0 and 1, the lowest first. Ties keep the order in which they
    // were begun.
    std::ranges::stable_sort(groups, {}, [](const SpriteGroup& group) { return std::pair(group.order, -group.depth); });
    for (const SpriteGroup& group : groups) {
        for (size_t i = group.first; i < group.end; ++i) {
            const SpriteQuad& quad = unsorted.Quads()[i];
            // Layers are sorted together but land in separate lists, so each list keeps the sorted
            // order.
            ListOf(group.layer).AddQuad(quad.texture, quad.corners, quad.style);
        }
    }
}

SpriteList& PictureBuilder::ListOf(SpriteLayer layer) {
    if (layer == SpriteLayer::Ground) return picture.groundSprites;
    return layer == SpriteLayer::World ? picture.sprites : picture.spritesOnTop;
}

}  // namespace engine
