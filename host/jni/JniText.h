// Text across the bridge. JNI's own "UTF" functions speak a dialect that garbles emoji, so it crosses as UTF-16.
#pragma once

#include <jni.h>
#include <utf8.h>

#include <string>

namespace jni {

/// A null string is empty.
inline std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::u16string units(env->GetStringLength(text), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    try {
        return utf8::utf16to8(units);
    } catch (const utf8::exception&) {
        return {};
    }
}

inline jstring toJava(JNIEnv* env, const std::string& text) {
    const std::u16string units = utf8::utf8to16(utf8::replace_invalid(text));
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace jni
