#include "game/core/DongHoAllGame.h"

#include "platform/render/SortingKey.h"
#include "platform/render/WorldText.h"

namespace farm {

namespace {
constexpr double kShownSeconds = 4;
}  // namespace

std::string DongHoAllGame::format(int seconds) {
    // C++ division truncates toward zero and % keeps the dividend's sign, as the format wants.
    return std::to_string(seconds / 60) + "m" + std::to_string(seconds % 60) + "s";
}

void DongHoAllGame::Awake() {
    if (GameObject* t = txtShow.get()) mtxtShow = t->get<WorldText>();
    if (GameObject* d = dongho.get()) d->setActive(false);
}

void DongHoAllGame::Dem(int time) {
    if (khoa) return;
    khoa = true;
    // The clock just asked for is the one to read where clocks overlap.
    if (GameObject* d = dongho.get()) bringToFront(*d);
    demshoww(time);
    // Always 4 s after this request, even if the countdown ran out earlier and a new request
    // has switched the clock on again since.
    invoke([this] { tat(); }, kShownSeconds);
}

void DongHoAllGame::demshoww(int time) {
    if (GameObject* d = dongho.get()) d->setActive(true);
    if (mtxtShow) mtxtShow->text = format(time);
    dongdoDem = startSequence(countdownStep(time));
}

Sequence DongHoAllGame::countdownStep(int time) {
    co_await wait(1);
    demshoww(time - 1);
    if (time - 1 <= 0) tat();
}

void DongHoAllGame::tat() {
    khoa = false;
    stopSequence(dongdoDem);
    if (GameObject* d = dongho.get()) d->setActive(false);
}

}  // namespace farm
