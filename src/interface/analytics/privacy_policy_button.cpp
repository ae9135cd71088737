#include "engine/scene/application.h"
#include "foundation/prelude.h"

namespace game {
namespace {

/// Opens the ad network's privacy policy in the system's browser.
class PrivacyPolicyButton : public Component {
public:
    static void Describe(Schema<PrivacyPolicyButton>& schema) {
        schema.Field("link", &PrivacyPolicyButton::link).Required();
        schema.Operation("OpenPrivacyPolicy", &PrivacyPolicyButton::OpenPrivacyPolicy);
    }

private:
    void OpenPrivacyPolicy() { Application::OpenLink(link); }

    std::string link;
};

REGISTER_TYPE(PrivacyPolicyButton);

}  // namespace
}  // namespace game
