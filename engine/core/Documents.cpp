/*
 * Turns JSON text and property lists into Json::Value trees and reads single members out of them.
 * Both parsers give null for bad input or a root that is no object, and the member readers accept
 * null, so lookups can be chained without checks in between. For a property list, toJson and
 * dictionaryToJson call each other down the tree and copy it, after which the libplist tree is
 * freed.
 */
#include "engine/core/Documents.h"

#include <json/reader.h>
#include <plist/plist.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// The root has depth 0, so 32 levels of dictionaries are converted and one at depth 32 becomes
// null, which bounds the recursion.
constexpr int kDeepestNesting = 32;

template <class T>
using MallocPtr = std::unique_ptr<T, decltype([](void* memory) { std::free(memory); })>;

template <class T>
T valueOf(plist_t node, void (*get)(plist_t, T*)) {
    T value{};
    get(node, &value);
    return value;
}

Json::Value toJson(plist_t node, int depth);

Json::Value dictionaryToJson(plist_t dictionary, int depth) {
    Json::Value object(Json::objectValue);
    const MallocPtr<void> iterator(valueOf(dictionary, plist_dict_new_iter));
    while (true) {
        char* key = nullptr;
        plist_t member = nullptr;
        plist_dict_next_item(dictionary, iterator.get(), &key, &member);
        // The key is the caller's to free, while the member still belongs to the dictionary.
        const MallocPtr<char> ownedKey(key);
        if (!key || !member) return object;
        object[key] = toJson(member, depth + 1);
    }
}

// Arrays, dates and data are left out: no sheet or particle file needs them.
Json::Value toJson(plist_t node, int depth) {
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: return valueOf(node, plist_get_bool_val) != 0;
        // libplist hands out a negative integer as its 64-bit two's complement:
        // 18446744073709551615 becomes -1 again here.
        case PLIST_UINT: return static_cast<Json::Int64>(valueOf(node, plist_get_uint_val));
        case PLIST_REAL: return valueOf(node, plist_get_real_val);
        case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
        case PLIST_DICT: return depth < kDeepestNesting ? dictionaryToJson(node, depth) : Json::Value();
        default: return {};
    }
}

}  // namespace

Json::Value parseJsonObject(std::string_view bytes) {
    Json::Value root;
    try {
        const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        if (!reader->parse(bytes.data(), bytes.data() + bytes.size(), &root, nullptr)) return {};
    } catch (const Json::Exception&) {
        return {};
    }
    return root.isObject() ? root : Json::Value();
}

Json::Value parsePropertyList(std::string_view bytes) {
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    if (!root) return {};
    const Json::Value value = toJson(root, 0);
    plist_free(root);
    return value.isObject() ? value : Json::Value();
}

const Json::Value& memberOf(const Json::Value& object, std::string_view key) {
    const Json::Value* member = object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
    // The reference points into `object` or at a static null, so it must not outlive `object`.
    return member ? *member : Json::Value::nullSingleton();
}

std::string textOf(const Json::Value& object, std::string_view key) {
    const Json::Value& member = memberOf(object, key);
    return member.isString() ? member.asString() : std::string();
}

float numberOf(const Json::Value& object, std::string_view key, float fallback) {
    const Json::Value& member = memberOf(object, key);
    // A double beyond the range of float, such as 1e300, turns infinite and gives the fallback.
    return member.isNumeric() && std::isfinite(member.asFloat()) ? member.asFloat() : fallback;
}

}  // namespace engine
