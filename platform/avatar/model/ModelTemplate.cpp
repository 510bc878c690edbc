/*
 * Turns a model's JSON into a template that builds the same object tree in each instance. Parse
 * first reads the whole text into a tree of Node values, so a malformed file throws there, before
 * any object is made. The template's function then hands that constant tree to Build, where Apply
 * creates the objects and components recursively and gathers the skinned meshes. Only when the
 * tree is complete does Build collect the bones and give them to those meshes.
 */
#include "platform/avatar/model/ModelTemplate.h"

#include <boost/json.hpp>

#include <optional>
#include <utility>
#include <vector>

#include "platform/avatar/model/ModelSearch.h"
#include "platform/avatar/model/ShoeDressupParams.h"
#include "platform/avatar/model/SkinnedMesh.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"

namespace avatar {

namespace {

// Compared exactly with the names of the root's direct children, so this spelling has to match the
// content.
constexpr std::string_view kSkeleton = "skelton";
// Bone chains run deep: a node is two levels of JSON (its object and its children's list).
constexpr int kMaxDepth = 128;

struct Shoe {
    engine::Vector3 BodyOffset{};
    bool IsAngled = false;
};

// A checked copy of one JSON node. The optional fields record whether the file had them, so Apply
// can leave the object's own value alone where it did not.
struct Node {
    std::string Name;
    std::optional<engine::Vector3> Position, Rotation, Scale;
    bool Active = true;
    std::optional<std::vector<std::shared_ptr<const Material>>> Materials;
    std::optional<Shoe> ShoeParams;
    std::vector<Node> Children;
};

const boost::json::object& ObjectOf(const boost::json::value& value, std::string_view what) {
    if (!value.is_object()) throw lang::FormatException("model: " + std::string(what) + " is not a JSON object");
    return value.get_object();
}

engine::Vector3 ReadVector(const boost::json::value& value, std::string_view key) {
    const auto* list = value.if_array();
    if (list == nullptr || list->size() != 3)
        throw lang::FormatException("model: \"" + std::string(key) + "\" is not a list of three numbers");
    float v[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& n = (*list)[i];
        if (!n.is_number()) throw lang::FormatException("model: \"" + std::string(key) + "\" holds a non-number");
        // JSON keeps 1 and 1.0 as different kinds of number; to_number accepts both.
        v[i] = static_cast<float>(n.to_number<double>());
    }
    return {v[0], v[1], v[2]};
}

Node ReadNode(const boost::json::value& value, int depth) {
    // The top node has depth 0, so 128 levels of children below it are accepted and the next one
    // throws.
    if (depth > kMaxDepth) throw lang::FormatException("model: nested too deeply");
    const auto& fields = ObjectOf(value, "a node");
    Node node;
    if (const auto* name = fields.if_contains("Name")) {
        if (!name->is_string()) throw lang::FormatException("model: \"Name\" is not a text");
        node.Name = std::string(name->get_string());
    }
    if (const auto* v = fields.if_contains("Position")) node.Position = ReadVector(*v, "Position");
    if (const auto* v = fields.if_contains("Rotation")) node.Rotation = ReadVector(*v, "Rotation");
    if (const auto* v = fields.if_contains("Scale")) node.Scale = ReadVector(*v, "Scale");
    if (const auto* v = fields.if_contains("Active")) {
        if (!v->is_bool()) throw lang::FormatException("model: \"Active\" is not a flag");
        node.Active = v->get_bool();
    }
    if (const auto* v = fields.if_contains("SkinnedMesh")) {
        // Filled even when no "Materials" follow: an empty list still gives the object a skinned
        // mesh, while an unset one gives it none.
        node.Materials.emplace();
        if (const auto* materials = ObjectOf(*v, "\"SkinnedMesh\"").if_contains("Materials")) {
            if (!materials->is_array()) throw lang::FormatException("model: \"Materials\" is not a list");
            for (const auto& m : materials->get_array()) {
                if (!m.is_string()) throw lang::FormatException("model: a material name is not a text");
                // Made once at parsing, so the instances of this template share the material
                // objects. Only the name is known here; the tint stays empty.
                node.Materials->push_back(std::make_shared<const Material>(Material{std::string(m.get_string()), {}}));
            }
        }
    }
    if (const auto* v = fields.if_contains("ShoeDressupParams")) {
        const auto& shoe = ObjectOf(*v, "\"ShoeDressupParams\"");
        // The component is wanted as soon as the key is present; the fields left out keep their
        // defaults, a zero offset and not angled.
        node.ShoeParams.emplace();
        if (const auto* offset = shoe.if_contains("BodyOffset")) node.ShoeParams->BodyOffset = ReadVector(*offset, "BodyOffset");
        if (const auto* angled = shoe.if_contains("IsAngled")) {
            if (!angled->is_bool()) throw lang::FormatException("model: \"IsAngled\" is not a flag");
            node.ShoeParams->IsAngled = angled->get_bool();
        }
    }
    if (const auto* children = fields.if_contains("Children")) {
        if (!children->is_array()) throw lang::FormatException("model: \"Children\" is not a list");
        for (const auto& child : children->get_array()) node.Children.push_back(ReadNode(child, depth + 1));
    }
    return node;
}

// Puts a node onto an object that already exists, then creates and fills the children. A child's
// name is given at its creation, so the top node's name is not used: the instance keeps the one it
// has.
void Apply(const Node& node, engine::GameObject& object, std::vector<SkinnedMesh*>& meshes) {
    engine::Transform& t = object.transform();
    if (node.Position) t.SetLocalPosition(*node.Position);
    if (node.Rotation) t.SetLocalRotation(engine::Quaternion::Euler(*node.Rotation));
    if (node.Scale) t.SetLocalScale(*node.Scale);
    if (node.Materials) {
        auto* mesh = object.AddComponent<SkinnedMesh>();
        mesh->sharedMaterials = *node.Materials;
        // Remembered for Build, since the skeleton may come later in the file than the mesh.
        meshes.push_back(mesh);
    }
    if (node.ShoeParams) {
        auto* params = object.AddComponent<ShoeDressupParams>();
        params->BodyOffset = node.ShoeParams->BodyOffset;
        params->IsAngled = node.ShoeParams->IsAngled;
    }
    for (const Node& child : node.Children) {
        engine::GameObject& made = engine::GameObject::Create(child.Name, &t);
        Apply(child, made, meshes);
    }
    // Deactivated last, so the subtree is built before it goes inactive.
    if (!node.Active) object.SetActive(false);
}

// Runs in two passes, the objects first and the bones after, because the bones are objects of this
// same instance and must exist before a mesh can refer to them.
void Build(const Node& top, engine::GameObject& root) {
    std::vector<SkinnedMesh*> meshes;
    Apply(top, root, meshes);
    if (meshes.empty()) return;
    std::vector<engine::Handle<engine::GameObject>> bones;
    for (const auto& child : root.children()) {
        if (child->name() != kSkeleton) continue;
        for (engine::GameObject* bone : ModelSearch::Subtree(*child))
            if (bone != child.get()) bones.emplace_back(bone);
        // Only the first child of that name counts.
        break;
    }
    // Every mesh gets the same full list, in depth-first order; without a skeleton the list is
    // empty.
    for (SkinnedMesh* mesh : meshes) mesh->bones = bones;
}

}  // namespace

std::shared_ptr<const engine::Template> ModelTemplate::Parse(std::string address, std::string_view bytes) {
    boost::system::error_code error;
    boost::json::parse_options options;
    // Boost.JSON's default limit of 32 is too low for bone chains. A node at depth 128 sits at
    // JSON level 2 * 128 + 1 = 257, and its shoe's offset list at 259, so 260 lets the deepest
    // accepted node through. A node at depth 129 also starts at 259, leaving ReadNode to refuse it
    // with its own message.
    options.max_depth = 2 * kMaxDepth + 4;
    const boost::json::value root = boost::json::parse(bytes, error, {}, options);
    if (error) throw lang::FormatException("model: not JSON");
    auto top = std::make_shared<const Node>(ReadNode(root, 0));
    // The function holds the node tree by shared pointer, so the tree lives as long as any copy of
    // the function, and the JSON is not read again for an instance.
    return std::make_shared<const engine::Template>(std::move(address),
                                                    [top](engine::GameObject& instance) { Build(*top, instance); });
}

}  // namespace avatar
