// Lets the test's Java program make the game call back.
#include <jni.h>

#include "engine/core/Log.h"
#include "net/platform/NativeUtils.h"
#include "net/platform/PushManager.h"

extern "C" JNIEXPORT void Java_com_qrx_vornhale_gl_kr_AppActivity_probe(JNIEnv*, jobject) {
    NativeUtils::submitScore("전사 🐉", 7);
    engine::log("advertising id: {}, signed in: {}", PushManager::getInstance()->getAdID(),
                NativeUtils::isGooglePlaySigned());
}
