// The marks file.
#include <fmt/format.h>
#include <json/value.h>

#include "data/marks/NewObjectManager.h"
#include "engine/core/Log.h"
#include "foundation/UtilJson.h"
#include "socketlib/VHSocket.h"
#include "ui/SceneManager.h"

using namespace engine;
using namespace UtilJson;

namespace {

// All marks share this one file, so loading, saving and removing must use the same name.
constexpr const char* kFileName = "pigeon.json";

// Pads the group to two digits, so group 3 gives "ContentsButton03". Both fromJson and toJson
// build the key here and cannot drift apart.
std::string buttonGroupKey(int group) {
    return fmt::format("ContentsButton{:02}", group);
}

template <class List>
Json::Value writeList(const List& values) {
    // Starts as an array, so an empty list is written as [] and not as null.
    Json::Value array(Json::arrayValue);
    for (const auto& value : values) array.append(value);
    return array;
}

Json::Value writeStates(const std::map<int, int>& states, const char* idKey) {
    Json::Value array(Json::arrayValue);
    for (const auto& [id, state] : states) {
        // append returns a reference to the stored element, so filling entry changes the array
        // itself.
        Json::Value& entry = array.append(Json::objectValue);
        entry[idKey] = id;
        entry["state"] = state;
    }
    return array;
}

template <std::size_t Size>
void readCounts(const Json::Value& array, std::array<int, Size>& counts) {
    // The size of the target decides how many counts are read; surplus entries in the file are
    // ignored.
    for (int index = 0; int& count : counts) count = asInt(element(array, index++));
}

std::map<int, int> readStates(const Json::Value& array, const char* idKey) {
    std::map<int, int> states;
    // emplace keeps the first state when an id appears twice in the file.
    for (const Json::Value& entry : asArray(array)) states.emplace(asInt(entry, idKey), asInt(entry, "state"));
    return states;
}

}  // namespace

// Reads the same keys that toJson writes, mixed case included. A key changed in only one of the
// two loses those marks at the next load.
NewObjectManager::Marks NewObjectManager::Marks::fromJson(const Json::Value& file) {
    Marks marks;
    for (const Json::Value& id : asArray(file, "Tank")) marks.tanks.push_back(asInt(id));
    for (const Json::Value& id : asArray(file, "Item")) marks.items.push_back(asString(id));
    for (const Json::Value& id : asArray(file, "unit")) marks.units.push_back(asString(id));
    readCounts(member(file, "class"), marks.classCounts);
    readCounts(member(file, "combine"), marks.combineCounts);
    // The position in buttons is the group number, so the counter has to advance in step with the
    // loop.
    for (int group = 0; States & states : marks.buttons) {
        states = readStates(member(file, buttonGroupKey(group++)), "button");
    }
    marks.scenes = readStates(member(file, "ContentsSceneEnter"), "scene");
    marks.popups = readStates(member(file, "ContentsPopupEnter"), "popup");
    return marks;
}

Json::Value NewObjectManager::Marks::toJson() const {
    Json::Value file;
    file["Tank"] = writeList(tanks);
    file["Item"] = writeList(items);
    file["unit"] = writeList(units);
    file["class"] = writeList(classCounts);
    file["combine"] = writeList(combineCounts);
    for (int group = 0; const States& states : buttons) file[buttonGroupKey(group++)] = writeStates(states, "button");
    file["ContentsSceneEnter"] = writeStates(scenes, "scene");
    file["ContentsPopupEnter"] = writeStates(popups, "popup");
    return file;
}

// Clears marks and badges before reading, so a missing or unreadable file leaves none from an
// earlier load. The three list badges are not stored but taken from the list lengths: three unit
// ids give a NewUnit badge of 3.
void NewObjectManager::loadNewObjects() {
    log("[NewObjectManager::__LoadNewObjects]");
    m_marks = {};
    m_badges = {};

    const std::string text = VHSocket::readSecureFile(kFileName);
    const Json::Value file = text.empty() ? Json::Value() : str2json(text);
    if (file.isNull()) {
        log("DEF_NEW_OBJECTS_FILE_NAME {}", text.empty() ? "not found" : "read error");
        SaveNewObjects();
        return;
    }

    m_marks = Marks::fromJson(file);
    UpdateBadgeInfo(BadgeSlot::NewUnit, static_cast<int>(m_marks.units.size()));
    UpdateBadgeInfo(BadgeSlot::NewItem, static_cast<int>(m_marks.items.size()));
    UpdateBadgeInfo(BadgeSlot::NewTank, static_cast<int>(m_marks.tanks.size()));
    log("DEF_NEW_OBJECTS_FILE_NAME load complete");
    // Cleared last, after the badge updates, because the marks now match the file and need no
    // save.
    m_dirty = false;
}

void NewObjectManager::SaveNewObjects() {
    const SceneType scene = SceneManager::sharedSceneManager()->getCurrentSceneType();
    // On the logo and title scenes m_dirty stays set, so the change waits for a later call.
    if (!m_dirty || scene == SceneType::Logo || scene == SceneType::Title) return;

    log("[NewObjectManager::__SaveNewObjects]");
    // A failed write keeps the old file, and is tried again at the next scene change.
    m_dirty = VHSocket::writeSecureFile(kFileName, m_marks.toJson().toStyledString()) < 0;
}

// Deletes only the file. The marks in memory stay, and a later save with m_dirty set writes them
// out again.
void NewObjectManager::removeNewObjects() {
    VHSocket::deleteSecureFile(kFileName);
}
