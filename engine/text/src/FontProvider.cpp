/*
 * Holds the process's one font provider behind a mutex. An installed provider is handed out as it
 * is; when there is none, the first request creates the platform's own, chosen at compile time,
 * and keeps it.
 */
#include "engine/text/FontProvider.h"

#include <mutex>
#include <utility>

#ifdef __ANDROID__
#include "engine/text/src/AndroidFonts.h"
#else
#include "engine/text/src/FontconfigFonts.h"
#endif

namespace engine {

namespace {

std::mutex& providerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const FontProvider>& current() {
    static std::shared_ptr<const FontProvider> provider;
    return provider;
}

std::shared_ptr<const FontProvider> platformFonts() {
#ifdef __ANDROID__
    return AndroidFonts::ofSystem();
#else
    return std::make_shared<FontconfigFonts>();
#endif
}

}  // namespace

void FontProvider::install(std::shared_ptr<const FontProvider> provider) {
    std::lock_guard<std::mutex> lock(providerMutex());
    current() = std::move(provider);
}

std::shared_ptr<const FontProvider> FontProvider::installed() {
    std::lock_guard<std::mutex> lock(providerMutex());
    // Checked and filled under one lock, so only one default is made. Installing null brings the
    // default back at the next request.
    if (!current()) current() = platformFonts();
    return current();
}

}  // namespace engine
