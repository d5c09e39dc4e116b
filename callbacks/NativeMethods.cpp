/*
 * Joins the host's Java native methods to the game's handlers. The macro gives each function the
 * exported name by which the Java runtime finds it for the class PictoriaHost, and
 * registerHostNativeMethods binds the same functions explicitly to a class whose name the caller
 * gives. A new native method therefore needs both an entry point and a row in the table, with the
 * Java name and signature agreeing in both. Strings pass through JniUtf8 on their way to the
 * handlers.
 */
#include "callbacks/NativeMethods.h"

#include "engine/jni/JniSupport.h"
#include "callbacks/HostCallbacks.h"
#include "callbacks/SocialCallbacks.h"

using engine::JniUtf8;

// Each entry point only converts its arguments and runs the handler at once, on the
// calling thread (the host calls them on the engine's main thread).
#define HOST_NATIVE(name) extern "C" JNIEXPORT void JNICALL Java_com_pictoria_host_PictoriaHost_##name

HOST_NATIVE(onPurchaseCompleted)(JNIEnv*, jclass, jint pack) { handlePurchaseSuccess(pack); }

// Coins given by this route always carry notify as true.
HOST_NATIVE(giveCoins)(JNIEnv*, jclass, jint amount) { handleGiveCoins(amount, true); }

HOST_NATIVE(onTweetComplete)(JNIEnv*, jclass) { handleTweetSuccess(); }

HOST_NATIVE(onFBShareComplete)(JNIEnv*, jclass) { handleFBShareSuccess(); }

HOST_NATIVE(onFBConnectSuccess)(JNIEnv*, jclass) { handleFBLoginSuccess(); }

// All six values are ints, so the compiler can't notice two of them swapped. The order has to
// match the Java declaration and handleRestoreData, with socialLogin ahead of socialShared.
HOST_NATIVE(restoreSyncData)(JNIEnv*, jclass, jint position, jint coins, jint noAds, jint tweeted,
                             jint socialLogin, jint socialShared) {
    handleRestoreData(position, coins, noAds, tweeted, socialLogin, socialShared);
}

// The spelling is part of the exported name and of the table row below, so it can change only
// together with the Java side.
HOST_NATIVE(handleVideAdReward)(JNIEnv* env, jclass, jstring placement) {
    // The JniUtf8 temporary lives until the end of this statement, so the pointer is good for the
    // length of the call; a handler that keeps the text needs its own copy.
    handleVideoAdReward(JniUtf8(env, placement).c_str());
}

// The macro's prefix makes this function's real name a different one, so the call in the body
// reaches the handler and doesn't recurse.
HOST_NATIVE(handlePromptConsent)(JNIEnv*, jclass) { handlePromptConsent(); }

HOST_NATIVE(handleBannerAdLoaded)(JNIEnv*, jclass, jint first, jint height) { handleBannerAdLoaded(first, height); }

HOST_NATIVE(handleSaveFBAccount)(JNIEnv* env, jclass, jstring id, jstring name) {
    handleSaveFBAccount(JniUtf8(env, id).c_str(), JniUtf8(env, name).c_str());
}

HOST_NATIVE(handleScoreDownloaded)(JNIEnv* env, jclass, jstring json) {
    handleScoreDownloaded(JniUtf8(env, json).c_str());
}

HOST_NATIVE(handleFriendsDownloaded)(JNIEnv* env, jclass, jstring json) {
    handleFriendsDownloaded(JniUtf8(env, json).c_str());
}

HOST_NATIVE(handleRecieveFBRequest)(JNIEnv* env, jclass, jstring requestId, jstring senderId, jstring senderName,
                                    jstring data) {
    handleRecieveFBRequest(JniUtf8(env, requestId).c_str(), JniUtf8(env, senderId).c_str(),
                           JniUtf8(env, senderName).c_str(), JniUtf8(env, data).c_str());
}

HOST_NATIVE(handleRequestCompletedToAll)(JNIEnv* env, jclass, jboolean isSend, jstring ids) {
    // jboolean is an 8-bit number; the comparison turns whatever isn't JNI_FALSE into true.
    handleRequestCompletedToAll(isSend != JNI_FALSE, JniUtf8(env, ids).c_str());
}

HOST_NATIVE(handleAppCard)(JNIEnv* env, jclass, jstring json) { handleAppCardMessage(JniUtf8(env, json).c_str()); }

HOST_NATIVE(handleSolveFinished)(JNIEnv*, jclass) { handleSolveFinished(); }

HOST_NATIVE(handleShowFriendsWindow)(JNIEnv*, jclass) { handleOpenFriendsWindow(); }

HOST_NATIVE(handleShowMessagesWindow)(JNIEnv*, jclass) { handleOpenMessagesWindow(); }

#undef HOST_NATIVE

namespace {

// Takes a function of whatever type and erases that type for the table, so nothing checks at
// compile time that the signature text fits the function's parameters.
template <typename Function>
JNINativeMethod native(const char* name, const char* signature, Function function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

}  // namespace

// Returns true only when the whole table was registered; a null env, a class that isn't found or a
// refused registration gives false.
bool registerHostNativeMethods(JNIEnv* env, const std::string& className) {
    if (!env) return false;
    // Each signature lists the Java parameters and then the result: "(ZLjava/lang/String;)V" is a
    // boolean and a String, returning void. JNIEnv and jclass, which the C++ functions also take,
    // don't appear in it.
    const JNINativeMethod methods[] = {
        native("onPurchaseCompleted", "(I)V", Java_com_pictoria_host_PictoriaHost_onPurchaseCompleted),
        native("giveCoins", "(I)V", Java_com_pictoria_host_PictoriaHost_giveCoins),
        native("onTweetComplete", "()V", Java_com_pictoria_host_PictoriaHost_onTweetComplete),
        native("onFBShareComplete", "()V", Java_com_pictoria_host_PictoriaHost_onFBShareComplete),
        native("onFBConnectSuccess", "()V", Java_com_pictoria_host_PictoriaHost_onFBConnectSuccess),
        native("restoreSyncData", "(IIIIII)V", Java_com_pictoria_host_PictoriaHost_restoreSyncData),
        native("handleVideAdReward", "(Ljava/lang/String;)V", Java_com_pictoria_host_PictoriaHost_handleVideAdReward),
        native("handlePromptConsent", "()V", Java_com_pictoria_host_PictoriaHost_handlePromptConsent),
        native("handleBannerAdLoaded", "(II)V", Java_com_pictoria_host_PictoriaHost_handleBannerAdLoaded),
        native("handleSaveFBAccount", "(Ljava/lang/String;Ljava/lang/String;)V",
               Java_com_pictoria_host_PictoriaHost_handleSaveFBAccount),
        native("handleScoreDownloaded", "(Ljava/lang/String;)V",
               Java_com_pictoria_host_PictoriaHost_handleScoreDownloaded),
        native("handleFriendsDownloaded", "(Ljava/lang/String;)V",
               Java_com_pictoria_host_PictoriaHost_handleFriendsDownloaded),
        native("handleRecieveFBRequest",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
               Java_com_pictoria_host_PictoriaHost_handleRecieveFBRequest),
        native("handleRequestCompletedToAll", "(ZLjava/lang/String;)V",
               Java_com_pictoria_host_PictoriaHost_handleRequestCompletedToAll),
        native("handleAppCard", "(Ljava/lang/String;)V", Java_com_pictoria_host_PictoriaHost_handleAppCard),
        native("handleSolveFinished", "()V", Java_com_pictoria_host_PictoriaHost_handleSolveFinished),
        native("handleShowFriendsWindow", "()V", Java_com_pictoria_host_PictoriaHost_handleShowFriendsWindow),
        native("handleShowMessagesWindow", "()V", Java_com_pictoria_host_PictoriaHost_handleShowMessagesWindow),
    };
    jclass host = engine::JniSupport::findClass(env, className);
    if (!host) return false;
    // The count comes from the array itself, so a new row needs no other change here.
    const jint status = env->RegisterNatives(host, methods, sizeof methods / sizeof methods[0]);
    if (status != JNI_OK) {
        // A failed registration can leave a Java exception pending, and most JNI calls aren't
        // allowed until it is cleared. The caller learns of the failure from the result alone.
        env->ExceptionClear();
        return false;
    }
    return true;
}
