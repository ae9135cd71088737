#include "foundation/game.h"
#include "interface/store/premium_controller.h"
#include "interface/store/purchasing_controller.h"

namespace game {
namespace {

/// Hides its object from all but premium players.
class NonPremiumDisabler : public Component {
    void OnCreate() override {
        if (!Game::PremiumController().IsPremium()) Object().SetActive(false);
    }
};

/// A developer's button that buys one product.
class PurchaseTestUI : public Component {
public:
    static void Describe(Schema<PurchaseTestUI>& schema) {
        schema.Field("testProduct", &PurchaseTestUI::testProduct).Required();
        schema.Operation("TestPurchase", &PurchaseTestUI::TestPurchase);
    }

private:
    void TestPurchase() { Game::PurchasingController().Purchase(testProduct); }

    const ProductConfig* testProduct = nullptr;
};

REGISTER_TYPE(NonPremiumDisabler);
REGISTER_TYPE(PurchaseTestUI);

}  // namespace
}  // namespace game
