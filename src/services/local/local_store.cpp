/*
 * Simulates a purchase in steps: StartPurchase opens a confirmation sheet, Confirm records the
 * purchase as pending, and Deliver hands it to the listener and clears the record. Results reach
 * the listener through a queue of timed answers that Step empties, so a call here does not answer
 * its caller directly. Initialize must come first, as it sets the listener and the products.
 */
#include "services/local/local_store.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "services/local/local_settings.h"
#include "services/local/local_texts.h"
#include "services/local/sheet.h"

namespace services {

using namespace engine;

namespace {

std::string PendingKey(const Product& product) {
    return "services.pending." + product.id;
}

std::string OwnedKey(const Product& product) {
    return "services.owned." + product.id;
}

}  // namespace

void LocalStore::Initialize(std::vector<ProductDefinition> definitions, StoreListener& newListener) {
    listener = &newListener;
    const LocalSettings& settings = LocalSettings::Get();
    for (const auto& [id, type] : definitions) {
        const LocalSettings::Listing* listing = settings.products.Find(id);
        // A product without a listing is left out, so buying it later fails as unavailable.
        if (!listing) continue;
        products.push_back({.id = id,
                            .type = type,
                            .title = LocalTexts().Get(listing->title.key),
                            .price = listing->price,
                            .priceText = fmt::format("{}{:.2f}", settings.currencySign, listing->price)});
    }
    AnswerLater([this] { Open(); });
}

void LocalStore::Open() {
    if (!conditions.storeAvailable) return listener->OnInitializeFailed(StoreFailure::PurchasingUnavailable);
    if (products.empty()) return listener->OnInitializeFailed(StoreFailure::NoProductsAvailable);
    listener->OnInitialized();
    for (const Product& product : products) {
        // A purchase confirmed in an earlier run but not yet processed is still pending here and
        // is granted now.
        if (Prefs::HasKey(PendingKey(product))) Deliver(product);
    }
}

const Product* LocalStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

void LocalStore::StartPurchase(std::string_view id) {
    const Product* product = FindProduct(id);
    if (!product) return Fail(id, PurchaseFailure::ProductUnavailable);
    if (Prefs::HasKey(PendingKey(*product))) return Fail(id, PurchaseFailure::ExistingPurchasePending);
    if (Prefs::HasKey(OwnedKey(*product))) return Fail(id, PurchaseFailure::DuplicateTransaction);

    // The captured pointer stays good only while the products vector does not change, which it
    // does in Initialize alone.
    const Ref<Sheet> sheet = Sheet::Open("Services/StoreSheet", [this, product](bool confirmed) {
        confirmed ? Confirm(*product) : Fail(product->id, PurchaseFailure::UserCancelled);
    });
    if (!sheet) return Fail(id, PurchaseFailure::ExistingPurchasePending);
    sheet->SetTexts(product->title, product->priceText);
}

void LocalStore::Confirm(const Product& product) {
    if (conditions.paymentsDeclined) return Fail(product.id, PurchaseFailure::PaymentDeclined);
    // Flushed before the answer is queued, so a game that stops during the wait still finds the
    // purchase in Open.
    Prefs::SetInt(PendingKey(product), 1);
    Prefs::Flush();
    AnswerLater([this, &product] { Deliver(product); });
}

void LocalStore::Deliver(const Product& product) {
    // Spans the game's grant and the key changes until the end of the scope, which keeps them
    // together.
    const Prefs::Batch grantAndCompletion;
    listener->ProcessPurchase(product);
    Prefs::DeleteKey(PendingKey(product));
    if (product.type != ProductType::Consumable) Prefs::SetInt(OwnedKey(product), 1);
}

void LocalStore::Fail(std::string_view id, PurchaseFailure reason) {
    // The id is copied, since the view may not outlast the wait.
    AnswerLater([this, id = std::string(id), reason] { listener->OnPurchaseFailed(id, reason); });
}

void LocalStore::AnswerLater(std::function<void()> deliver) {
    answers.push_back({Time::RealNow() + conditions.storeSeconds, std::move(deliver)});
}

void LocalStore::Step() {
    while (!answers.empty() && answers.front().due <= Time::RealNow()) {
        // Taken off the queue before it runs, because the callback may queue further answers; with
        // storeSeconds at 0 those are delivered in this same loop.
        const Answer answer = std::move(answers.front());
        answers.pop_front();
        Guarded("the store's listener", answer.deliver);
    }
}

}  // namespace services
