// Spells out binary skeleton files value by value, so that tests can make sound ones and broken ones alike.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class SkeletonFile {
public:
    SkeletonFile& bytes(std::initializer_list<int> values) {
        for (const int value : values) m_bytes += static_cast<char>(value);
        return *this;
    }
    SkeletonFile& ints(std::initializer_list<int> values) {
        for (std::uint32_t value : values) {
            for (; value > 0x7F; value >>= 7) m_bytes += static_cast<char>(value | 0x80);
            m_bytes += static_cast<char>(value);
        }
        return *this;
    }
    SkeletonFile& floats(std::initializer_list<float> values) {
        for (const float value : values) {
            for (int shift : {24, 16, 8, 0}) m_bytes += static_cast<char>(std::bit_cast<std::uint32_t>(value) >> shift);
        }
        return *this;
    }
    SkeletonFile& text(std::string_view value) {
        ints({static_cast<int>(value.size()) + 1});
        m_bytes += value;
        return *this;
    }

    /// `parent` counts from 1; 0 is none.
    SkeletonFile& bone(std::string_view name, int parent, float x = 0, float y = 0) {
        return text(name).ints({parent}).floats({x, y, 1, 1, 0, 0}).bytes({1, 2});
    }
    SkeletonFile& slot(std::string_view name, int bone, bool additive = false) {
        return text(name).ints({bone}).bytes({255, 255, 255, 255}).text(name).bytes({additive});
    }
    /// A square that shows the frame named like its key.
    SkeletonFile& region(std::string_view key, float side) {
        return text(key).text("").bytes({0}).text("").floats({0, 0, 1, 1, 0, side, side}).bytes({0, 0, 0, 0});
    }

    const std::string& str() const { return m_bytes; }

private:
    std::string m_bytes;
};
