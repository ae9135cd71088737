/*
 * Turns the description of one part into triangles around the origin, and separately into the
 * matrices that place its copies. The builder lays out each shape as polygons of untapered corners
 * with normals. All of them pass through one step that picks the paint, computes texture
 * coordinates, applies the taper and hands the polygon to the mesh. The mesh settles the winding
 * by the normals, so corners need only follow the outline, in either direction.
 */
#include "engine/render/modelling/model_part.h"

#include "engine/content/schema.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// A part no longer than this casts no shadow that anyone would miss.
constexpr float kSmallestCaster = 0.2f;
/// A bevel up to this width does not show in a shadow.
constexpr float kWidestUnseenBevel = 0.07f;
/// Round shapes with more sides than this are shaded smoothly; the others show their facets.
constexpr int kMostFacets = 8;

struct Corner {
    Vec3 position;
    Vec3 normal;
};

Vec3 Along(int axis, float length) {
    Vec3 vector;
    vector[axis] = length;
    return vector;
}

/// Turns a part's shape into painted triangles.
class ShapeBuilder {
public:
    ShapeBuilder(const ModelPart& part, Vec3 half, float bevel) : part(part), half(half), bevel(bevel) {}

    // Moves the mesh out, so a builder serves for one shape.
    MeshData Build() && {
        switch (part.shape) {
            case PartShape::Box: AddBox(); break;
            case PartShape::Cylinder: AddCylinder(); break;
            case PartShape::Ball: AddBall(); break;
        }
        return std::move(mesh);
    }

private:
    /// A circle of a round shape.
    struct Ring {
        float radius;  ///< As a share of the part's.
        float height;
        Vec2 normal;  ///< Outward and upward.
    };

    /// Where the face across `axis` ends, toward the box's corner with these signs.
    Corner FaceCorner(int axis, Vec3 signs) const {
        const Vec3 normal = Along(axis, signs[axis]);
        // With a half size of 1 and a bevel of 0.1, the x face's corner toward (1, 1, 1) is (1,
        // 0.9, 0.9): full reach along its own axis, drawn in along the others.
        return {signs * (half - bevel) + normal * bevel, normal};
    }

    void AddBox() {
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 u = Along((axis + 1) % 3, 1);
            const Vec3 v = Along((axis + 2) % 3, 1);
            for (const Vec3& out : {Along(axis, -1), Along(axis, 1)}) {
                Add(out, {FaceCorner(axis, out - u - v), FaceCorner(axis, out + u - v), FaceCorner(axis, out + u + v),
                          FaceCorner(axis, out - u + v)});
            }
        }
        if (bevel > 0) AddBevels();
    }

    void AddBevels() {
        for (int index = 0; index < 8; ++index) {
            const Vec3 signs(index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1);
            // A triangle closes the gap between three faces. Its corners keep the normals of their
            // faces, so the shading runs smoothly across the bevel.
            Add(Along(1, signs.y), {FaceCorner(0, signs), FaceCorner(1, signs), FaceCorner(2, signs)});
            for (int axis = 0; axis < 3; ++axis) {
                // An edge is added only from its negative end, which gives each of the twelve
                // once.
                if (signs[axis] > 0) continue;
                const Vec3 farEnd = signs + Along(axis, 2);
                // Level edges take the paint of the top or bottom face, upright ones that of the x
                // face.
                const int painted = axis == 1 ? 0 : 1;
                const int other = 3 - axis - painted;
                Add(Along(painted, signs[painted]), {FaceCorner(painted, signs), FaceCorner(painted, farEnd),
                                                     FaceCorner(other, farEnd), FaceCorner(other, signs)});
            }
        }
    }

    void AddCylinder() {
        // Rings store shares of the radius: a bevel of 0.1 on a half size of 0.5 gives caps of
        // 0.8. Without a bevel the outer bands have no height or width, and AddPolygon drops them.
        const float capRadius = 1 - bevel / std::min(half.x, half.z);
        const std::array rings{Ring{capRadius, -half.y, {0, -1}}, Ring{1, bevel - half.y, {1, 0}},
                               Ring{1, half.y - bevel, {1, 0}}, Ring{capRadius, half.y, {0, 1}}};
        for (size_t i = 0; i + 1 < rings.size(); ++i) AddBand(rings[i], rings[i + 1]);
        for (const Ring& cap : {rings.front(), rings.back()}) {
            std::vector<Corner> corners;
            for (int side = 0; side < part.sides; ++side) corners.push_back(RingCorner(cap, side, 0));
            Add(Along(1, cap.normal.y), corners);
        }
    }

    void AddBall() {
        // Twelve sides give 8 bands from pole to pole; three is the least.
        const int bands = std::max(3, part.sides * 2 / 3);
        const auto ringAt = [&](int band, float shadedAs) {
            const float angle = kPi * float(band) / float(bands);
            // A faceted band takes the normal of its middle on both rings and so looks flat. A
            // smooth one uses each ring's own angle, so neighbouring bands agree where they meet.
            const float normalAngle = IsFaceted() ? kPi * shadedAs / float(bands) : angle;
            return Ring{std::sin(angle), -std::cos(angle) * half.y, {std::sin(normalAngle), -std::cos(normalAngle)}};
        };
        for (int band = 0; band < bands; ++band) {
            AddBand(ringAt(band, float(band) + 0.5f), ringAt(band + 1, float(band) + 0.5f));
        }
    }

    void AddBand(const Ring& low, const Ring& high) {
        // Half a step forward from one corner and half a step back from the next meet at the
        // facet's middle, so both get the same normal.
        const float toMiddle = IsFaceted() ? 0.5f : 0;
        for (int side = 0; side < part.sides; ++side) {
            const int next = (side + 1) % part.sides;
            const std::vector corners{RingCorner(low, side, toMiddle), RingCorner(high, side, toMiddle),
                                      RingCorner(high, next, -toMiddle), RingCorner(low, next, -toMiddle)};
            const Vec3 out = corners[0].normal + corners[2].normal;
            const Vec3 reach = glm::abs(out);
            // Picks the box face whose paint and texture direction the band takes. The factor
            // favours top and bottom, so a cylinder's bevel, which leans equally both ways, is
            // painted like its cap whatever the rounding.
            const int axis = reach.y > 0.9f * std::max(reach.x, reach.z) ? 1 : reach.x > reach.z ? 0 : 2;
            Add(Along(axis, out[axis] < 0 ? -1 : 1), corners);
        }
    }

    Corner RingCorner(const Ring& ring, int side, float normalShift) const {
        const auto outward = [&](float shift) {
            // The half step turns flat sides toward the axes: four sides have their corners at 45,
            // 135, 225 and 315 degrees.
            const float angle = 2 * kPi * (float(side) + 0.5f + shift) / float(part.sides);
            return Vec3(std::sin(angle), 0, std::cos(angle));
        };
        return {outward(0) * half * ring.radius + kUp * ring.height,
                outward(normalShift) * ring.normal.x + kUp * ring.normal.y};
    }

    bool IsFaceted() const { return part.sides <= kMostFacets; }

    /// Adds a polygon with the paint of the face that looks along `face`.
    void Add(Vec3 face, const std::vector<Corner>& corners) {
        const bool isTop = face.y > 0;
        const bool isPicture = face.z > 0 && part.frontTexture;
        MeshVertex paint{.color = Color32::From(isTop ? part.topColor.value_or(part.color) : part.color),
                         .glow = part.glow,
                         .texture = isPicture                  ? part.frontTexture
                                    : isTop && part.topTexture ? part.topTexture
                                                               : part.texture};
        std::vector<MeshVertex> vertices;
        for (const Corner& corner : corners) {
            // Taken before the taper, so the texture narrows together with the shape.
            paint.uv = UvOf(face, corner.position, isPicture ? 0 : part.tile);
            paint.position = TaperedPosition(corner.position);
            paint.normal = TaperedNormal(corner.normal);
            vertices.push_back(paint);
        }
        mesh.AddPolygon(vertices);
    }

    /// Counted from the face's bottom left corner as seen from outside.
    Vec2 UvOf(Vec3 face, Vec3 position, float tile) const {
        const Vec3 up = face.y == 0 ? kUp : kForward;
        const Vec3 right = Cross(face, up);
        const Vec2 reach(Dot(glm::abs(right), half), Dot(up, half));
        const Vec2 fromCorner = Vec2(Dot(right, position), Dot(up, position)) + reach;
        // A face 2 units wide with a tile of 0.5 runs from 0 to 4. Without a tile the texture
        // spans the face once, from 0 to 1.
        return fromCorner / (tile > 0 ? Vec2(tile) : 2.0f * reach);
    }

    Vec3 TaperedPosition(Vec3 position) const {
        // The height becomes 0 at the bottom and 1 at the top, so the foot keeps its full size and
        // the top is scaled by the taper.
        const Vec2 scale = Lerp(Vec2(1), part.taper, position.y / (2 * half.y) + 0.5f);
        return position * Vec3(scale.x, 1, scale.y);
    }

    Vec3 TaperedNormal(Vec3 normal) const {
        // How far a side moves inward for each unit of height. With a half width of 1, a height of
        // 2 and a taper of 0 it is 0.5, so the normal (1, 0, 0) tilts toward (1, 0.5, 0). The
        // squares below make opposite sides tilt alike and leave upright normals unchanged.
        const Vec2 lean = (1.0f - part.taper) * Vec2(half.x, half.z) / (2 * half.y);
        return Normalized(normal + kUp * Dot(lean, Vec2(normal.x * normal.x, normal.z * normal.z)));
    }

    const ModelPart& part;
    Vec3 half;
    float bevel;
    MeshData mesh;
};

}  // namespace

void ModelPart::Describe(Schema<ModelPart>& schema) {
    schema.Field("shape", &ModelPart::shape);
    schema.Field("model", &ModelPart::model);
    schema.Field("size", &ModelPart::size);
    schema.Field("at", &ModelPart::at);
    schema.Field("on", &ModelPart::on);
    schema.Field("rotation", &ModelPart::rotation);
    schema.Field("color", &ModelPart::color);
    schema.Field("topColor", &ModelPart::topColor);
    schema.Field("texture", &ModelPart::texture);
    schema.Field("topTexture", &ModelPart::topTexture);
    schema.Field("frontTexture", &ModelPart::frontTexture);
    schema.Field("tile", &ModelPart::tile);
    schema.Field("glow", &ModelPart::glow);
    schema.Field("slot", &ModelPart::slot);
    schema.Field("bevel", &ModelPart::bevel);
    schema.Field("taper", &ModelPart::taper);
    schema.Field("sides", &ModelPart::sides);
    schema.Field("mirror", &ModelPart::mirror);
    schema.Field("repeat", &ModelPart::repeat);
    schema.Field("step", &ModelPart::step);
    schema.Field("turn", &ModelPart::turn);
}

void ModelPart::Read(const Json& json, Reader& reader) {
    reader.ReadFields(json, *this);
    // Placements finds the axis by subtracting 'x' from the letter, so any other letter would
    // index outside the vector.
    if (mirror.find_first_not_of("xyz") != std::string::npos) json.Fail("\"mirror\" takes the letters x, y and z");
    if (sides < 3) json.Fail("a round shape needs at least 3 sides");
    if (slot < 0) json.Fail("a slot cannot be negative");
}

MeshData ModelPart::Build(Detail detail, float modelBevel) const {
    constexpr float kThinnest = 0.001f;
    constexpr float kWidestBevel = 0.45f;
    // The floor keeps flat parts from dividing by zero in the taper and the texture coordinates.
    const Vec3 extent = glm::max(glm::abs(size), kThinnest);
    // Staying below half the thinnest side keeps opposite bevels from meeting.
    const float rounding =
        std::clamp(bevel.value_or(modelBevel), 0.0f, kWidestBevel * std::min({extent.x, extent.y, extent.z}));
    switch (detail) {
        case Detail::Full: return ShapeBuilder(*this, extent * 0.5f, rounding).Build();
        case Detail::Plain: return ShapeBuilder(*this, extent * 0.5f, 0).Build();
        case Detail::Shadow: break;
    }
    if (std::max({extent.x, extent.y, extent.z}) <= kSmallestCaster) return {};
    if (rounding > kWidestUnseenBevel) return ShapeBuilder(*this, extent * 0.5f, rounding).Build();
    // Shrunk to lie inside the bevels, which it would otherwise shade.
    constexpr float kCornerDepth = 0.7f;
    // For a box of half size h and bevel b, the corner triangle lies where the coordinates sum to
    // 3h - 2b. The shrunk corner reaches 3h - 2.1b, just inside it.
    return ShapeBuilder(*this, extent * 0.5f - rounding * kCornerDepth, 0).Build();
}

std::vector<Mat4> ModelPart::Placements() const {
    const Quat orientation = Euler(rotation);
    // A shape is centred on its origin, so standing on a point lifts it by half its height along
    // its own up. A model's origin goes straight to the point.
    const Vec3 center = !on ? at : model ? *on : *on + orientation * kUp * (size.y * 0.5f);
    std::vector<Mat4> placements;
    for (int copy = 0; copy < repeat; ++copy) {
        // Each copy is stepped first and then turned about the model's origin, not its own centre,
        // so a part off the axis can form a ring. Only a nested model is scaled here, since a
        // shape has its size built in.
        placements.push_back(Compose(kZero, Euler(turn * float(copy)), kOne) *
                             Compose(center + step * float(copy), orientation, model ? size : kOne));
    }
    for (const char axis : mirror) {
        const Mat4 reflection = Compose(kZero, Quat(), kOne - Along(axis - 'x', 2));
        // Each letter doubles what is there, so "xz" makes four of one. The count is fixed
        // beforehand because the list grows inside the loop. Reflections reverse the winding,
        // which MeshData::Append undoes.
        for (size_t i = 0, count = placements.size(); i < count; ++i) placements.push_back(reflection * placements[i]);
    }
    return placements;
}

}  // namespace engine
