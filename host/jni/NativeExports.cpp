// The native methods of a Java host, under their JNI names.
#include "JniText.h"
#include "net/platform/NativeMethods.h"

using jni::fromJava;

extern "C" {

// Java finds these functions by name: package, class and method joined by underscores. Renaming
// either side alone makes the Java call fail with an UnsatisfiedLinkError. Each runs on the Java
// thread that calls it, and nothing here hands over to another.
JNIEXPORT void Java_com_qrx_vornhale_gl_kr_AppActivity_responseIAB(JNIEnv* env, jobject, jstring receipt,
                                                                   jstring signature) {
    NativeMethods::responseIAB(fromJava(env, receipt), fromJava(env, signature));
}

JNIEXPORT void Java_com_qrx_vornhale_gl_kr_AppActivity_resetPaying(JNIEnv*, jobject) {
    NativeMethods::resetPaying();
}

// Four strings in a row, so the compiler will not notice a swapped pair; the order has to match
// the Java declaration.
JNIEXPORT void Java_com_qrx_vornhale_gl_kr_AppActivity_addRestoreData(JNIEnv* env, jobject, jstring productId,
                                                                      jstring receipt, jstring signature, jstring tid) {
    NativeMethods::addRestoreData(fromJava(env, productId), fromJava(env, receipt), fromJava(env, signature),
                                  fromJava(env, tid));
}

// A null id arrives as empty text, so the receiver cannot tell the two apart. The same holds for
// the other strings in this file.
JNIEXPORT void Java_com_qrx_vornhale_gl_kr_AppActivity_responseLoginGoogle(JNIEnv* env, jobject, jstring id) {
    NativeMethods::responseLoginGoogle(fromJava(env, id));
}

JNIEXPORT void Java_com_qrx_vornhale_gl_kr_AppActivity_responseLoginFacebook(JNIEnv* env, jobject, jstring id) {
    NativeMethods::responseLoginFacebook(fromJava(env, id));
}

// Passes on a token, where the other two sign-ins pass an id.
JNIEXPORT void Java_com_qrx_vornhale_gl_kr_AppActivity_responseLoginNaver(JNIEnv* env, jobject, jstring token) {
    NativeMethods::responseLoginNaver(fromJava(env, token));
}

JNIEXPORT void Java_com_qrx_vornhale_gl_kr_AppActivity_showLogo(JNIEnv*, jobject) {
    NativeMethods::showLogo();
}

JNIEXPORT void Java_com_qrx_vornhale_gl_kr_AppActivity_exitApp(JNIEnv*, jobject) {
    NativeMethods::exitApp();
}

// The one export that answers its caller; the others only deliver.
JNIEXPORT jboolean Java_com_qrx_vornhale_gl_kr_GcmIntentService_nativeGetIsRegisterNotification(JNIEnv*, jobject) {
    return NativeMethods::nativeGetIsRegisterNotification();
}

// The Java side chooses between this and the next function; no state is checked here.
JNIEXPORT void Java_com_qrx_vornhale_gl_kr_GcmIntentService_nativeReceiveMessageOnActivate(JNIEnv* env, jobject,
                                                                                           jstring message) {
    NativeMethods::nativeReceiveMessageOnActivate(fromJava(env, message));
}

JNIEXPORT void Java_com_qrx_vornhale_gl_kr_GcmIntentService_nativeReceiveMessageOnDeActivate(JNIEnv* env, jobject,
                                                                                             jstring message) {
    NativeMethods::nativeReceiveMessageOnDeActivate(fromJava(env, message));
}

// Belongs to a class in the engine's own Java package, so its prefix differs from the others.
JNIEXPORT void Java_engine_android_EngineActivity_nativeRegisterPushId(JNIEnv* env, jobject, jstring token) {
    NativeMethods::nativeRegisterPushId(fromJava(env, token));
}

}  // extern "C"
