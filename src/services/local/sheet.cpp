/*
 * Opens modal sheets, one at a time, that pause the application until they are closed. Open
 * rejects a template that could not be seen or pressed, because the pause would then never end;
 * Close lifts the pause and passes the answer on. AdCard adds a countdown that StartCountdown sets
 * and Advance, fed with real seconds, runs down.
 */
#include "services/local/sheet.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/lookup.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace services {

using namespace engine;

namespace {

/// The game is paused behind a sheet, so one that another interface covers could never be answered.
bool IsDrawnOverAll(const Sheet& sheet) {
    const Ref<Canvas> own = sheet.GetComponent<Canvas>();
    if (!own) return false;
    return std::ranges::none_of(FindComponents<Canvas>(), [&](const Ref<Canvas>& other) {
        // An equal order counts as covering, so 100 against 100 is refused.
        return other != own && other->Order() >= own->Order();
    });
}

/// Nor could one whose buttons lie off the screen.
bool HasItsButtonsOnScreen(const Sheet& sheet) {
    const Ref<Canvas> canvas = sheet.GetComponent<Canvas>();
    // The sheet has just been created, so its rectangles need a layout before they are measured.
    canvas->RefreshLayout();
    const Rect screen{{0, 0}, canvas->PixelSize()};
    return std::ranges::all_of(sheet.Object().GetComponentsInChildren<Button>(), [&](const Ref<Button>& button) {
        // Only centres are tested, so a button may overhang the edge.
        return screen.Contains(UiRect::Of(button->Object()).ScreenRect().Center());
    });
}

}  // namespace

REGISTER_TYPE(Sheet);
REGISTER_TYPE(AdCard);

void Sheet::Describe(Schema<Sheet>& schema) {
    schema.Field("title", &Sheet::title);
    schema.Field("detail", &Sheet::detail);
    schema.Operation("Accept", &Sheet::Accept);
    schema.Operation("Dismiss", &Sheet::Dismiss);
}

Ref<Sheet> Sheet::Open(std::string_view templatePath, std::function<void(bool)> onClosed) {
    // A second sheet is refused while one is found; the caller gets null and its callback is not
    // called.
    const Ref<Sheet> sheet = Current() ? nullptr : Instantiate<Sheet>(templatePath);
    if (!sheet) return nullptr;
    const bool isDrawnOverAll = IsDrawnOverAll(*sheet);
    if (!isDrawnOverAll || !HasItsButtonsOnScreen(*sheet)) {
        Log::Error("templates/{}.json: {}", templatePath,
                   isDrawnOverAll ? "a sheet needs its buttons on the screen"
                                  : "a sheet needs a canvas whose order is above that of every other");
        sheet->Object().SetActive(false);
        Destroy(sheet->Object());
        return nullptr;
    }
    sheet->Object().KeepAcrossScenes();
    sheet->onClosed = std::move(onClosed);
    Application::Pause(sheet.Get());
    return sheet;
}

Ref<Sheet> Sheet::Current() {
    return FindComponent<Sheet>();
}

void Sheet::SetTexts(std::string titleText, std::string detailText) {
    title->SetText(std::move(titleText));
    detail->SetText(std::move(detailText));
}

void Sheet::Close(bool accepted) {
    // A second press on a closing sheet must not resume or answer twice.
    if (IsDoomed()) return;
    Object().SetActive(false);
    Destroy(Object());
    // Resumes with the same object that Open paused with, and before the callback, which thus no
    // longer runs under this pause.
    Application::Resume(this);
    if (onClosed) Guarded("a callback of the services", [&] { onClosed(accepted); });
}

void AdCard::Describe(Schema<AdCard>& schema) {
    schema.Base<Sheet>();
    schema.Field("countdown", &AdCard::countdown).Required();
    schema.Field("progress", &AdCard::progress).Required();
    schema.Field("whileRunning", &AdCard::whileRunning).Required();
    schema.Field("whenOver", &AdCard::whenOver).Required();
}

void AdCard::StartCountdown(float seconds) {
    duration = secondsLeft = seconds;
    // Draws the starting state without using up time.
    Advance(0);
}

void AdCard::Advance(float realSeconds) {
    secondsLeft -= realSeconds;
    countdown->SetText(std::to_string(CeilToInt(secondsLeft)));
    // With a duration of 5 and 3.5 left, the label shows 4 and the bar stands at 1 - 0.7 = 0.3.
    progress->SetFillAmount(IsOver() ? 1 : 1 - secondsLeft / duration);
    whileRunning->SetActive(!IsOver());
    whenOver->SetActive(IsOver());
}

}  // namespace services
