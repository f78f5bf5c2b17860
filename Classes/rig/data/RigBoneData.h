// A bone as its skeleton file defines it: its place in the tree and its setup pose.
#pragma once

#include <string>

struct RigBoneData {
    static constexpr int kNoParent = -1;

    std::string name;
    /// The index of an earlier bone.
    int parent = kNoParent;
    float length = 0;
    float x = 0;
    float y = 0;
    /// Degrees, anticlockwise.
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    /// Part of the file format only: a posed bone always inherits both.
    bool inheritScale = false;
    bool inheritRotation = false;
};
