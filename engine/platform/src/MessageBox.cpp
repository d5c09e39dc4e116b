/*
 * Hands a message and its title to a replaceable presenter, or prints them to standard error as
 * "[title] message" while none is set; setting an empty presenter brings the printing back.
 */
#include "engine/platform/MessageBox.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {
MessageBox::Presenter& presenter() {
    static MessageBox::Presenter current;
    return current;
}
}  // namespace

void MessageBox::show(const std::string& message, const std::string& title) {
    if (presenter()) {
        presenter()(message, title);
    } else {
        std::fprintf(stderr, "[%s] %s\n", title.c_str(), message.c_str());
    }
}

void MessageBox::setPresenter(Presenter newPresenter) { presenter() = std::move(newPresenter); }

}  // namespace engine
