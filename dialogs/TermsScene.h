#pragma once

namespace engine {
class Scene;
}

// The terms and ad-consent scene, as a dialog leads to it. The scenes above the dialogs define
// it (PrivacyScene), so a dialog can open the scene without including it.
engine::Scene* createTermsScene(bool consentMode);
