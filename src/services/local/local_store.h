#pragma once

#include <deque>
#include <functional>

#include "services/local/conditions.h"
#include "services/store.h"

namespace services {

/// A store that charges nothing. A confirmed purchase stays pending in the preference store until the game has
/// processed it, and both changes reach the disk together, so a product is granted exactly once whenever the game dies.
class LocalStore : public Store {
public:
    explicit LocalStore(const Conditions& conditions) : conditions(conditions) {}

    void Initialize(std::vector<ProductDefinition> definitions, StoreListener& newListener) override;
    const Product* FindProduct(std::string_view id) const override;
    void StartPurchase(std::string_view id) override;

    /// Delivers the answers that are due.
    void Step();

private:
    struct Answer {
        float due = 0;  ///< On the real clock.
        std::function<void()> deliver;
    };

    void AnswerLater(std::function<void()> deliver);
    void Open();
    void Confirm(const Product& product);
    void Deliver(const Product& product);
    void Fail(std::string_view id, PurchaseFailure reason);

    const Conditions& conditions;
    StoreListener* listener = nullptr;
    std::vector<Product> products;
    std::deque<Answer> answers;
};

}  // namespace services
