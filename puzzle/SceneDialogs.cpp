/*
 * Opens dialogs over a scene's layer and hides the one a Back press is meant for. The coin store
 * and the settings are held in members and shown again, while the others are found on the layer by
 * their tag when they must be hidden. Menu choices go through the same show methods as direct
 * calls, so both reach the same coin store and settings.
 */
#include "puzzle/SceneDialogs.h"

#include "dialogs/Coins.h"
#include "dialogs/DailyRewards.h"
#include "dialogs/DataSettings.h"
#include "dialogs/FBLogin.h"
#include "dialogs/Settings.h"
#include "scenes/SlideMenu.h"
#include "screen/ScreenState.h"

namespace {

constexpr int kDialogZOrder = 2;

}  // namespace

void SceneDialogs::showCoins() {
    // A failed creation leaves the member null, so the next call tries again.
    if (!_coinsDialog) {
        _coinsDialog = Coins::createDialog();
        if (!_coinsDialog) return;
        _coinsDialog->setName("coinsDialog");
        _layer->addChild(_coinsDialog, kDialogZOrder);
    }
    _coinsDialog->show();
}

void SceneDialogs::showSettings() {
    if (!_settingsDialog) {
        _settingsDialog = Settings::createDialog();
        if (!_settingsDialog) return;
        _settingsDialog->setName("settingsDialog");
        _layer->addChild(_settingsDialog, kDialogZOrder);
    }
    _settingsDialog->show();
}

void SceneDialogs::showDailyRewards() {
    DailyRewards* dialog = DailyRewards::createDialog();
    if (!dialog) return;
    _layer->addChild(dialog, kDialogZOrder, DailyRewards::TAG);
    dialog->show();
}

void SceneDialogs::onSlideMenuChoice(SlideMenu::EventType event) {
    switch (event) {
        case SlideMenu::MENU_STORE: showCoins(); break;
        case SlideMenu::MENU_DAILY_REWARDS: showDailyRewards(); break;
        case SlideMenu::MENU_SETTINGS: showSettings(); break;
        case SlideMenu::MENU_DATA_SETTINGS:
            // The layer is handed to `createPopup`, so this dialog is not added to it here.
            if (DataSettings* dialog = DataSettings::createPopup(_layer)) dialog->show();
            break;
        default: break;
    }
}

// True means that the Back press belongs to one of these dialogs, not that something was hidden:
// DIALOG_COINS with no coin store created yet still gives true.
bool SceneDialogs::closeForBack(int dialogInfo) {
    switch (dialogInfo) {
        case DIALOG_COINS:
            if (_coinsDialog) _coinsDialog->hide(Coins::CLOSE);
            return true;
        case DIALOG_SETTINGS:
            if (_settingsDialog) _settingsDialog->hide();
            return true;
        case DIALOG_FBLOGIN:
            // The cast gives null for a missing child as well as for a child of another type under
            // this tag.
            if (auto* dialog = dynamic_cast<FBLogin*>(_layer->getChildByTag(FBLogin::TAG))) dialog->hide(FBLogin::CLOSE);
            return true;
        case DIALOG_DAILY_REWARDS:
            if (auto* dialog = dynamic_cast<DailyRewards*>(_layer->getChildByTag(DailyRewards::TAG))) dialog->hide(0);
            return true;
        case DIALOG_DATA_SETTINGS:
            if (auto* dialog = dynamic_cast<DataSettings*>(_layer->getChildByTag(DataSettings::TAG))) dialog->hide();
            return true;
        default:
            return false;
    }
}
