#include "Host/Desktop/HostAnswers.h"
#include "Host/Desktop/Sandbox/Sandbox.h"

using namespace engine;
using namespace java_class;

namespace {

// How long a page stays over the game when no dialog holds it there.
constexpr float kAdvertSeconds = 0.5f;
constexpr float kShareSeconds = 7;
constexpr int kOfferCoins = 100;

// The game is in the background, where no frame would hand the answer over. It has to know that the advert is
// gone before it comes back, or it would keep its sound paused.
void AnswerAdvertNow(const char* callback, EAdResultCode result) {
  AnswerAdvert(callback, result);
  Scheduler::Shared().RunPosted();
}

}  // namespace

void Sandbox::AddAdverts() {
  host_.Answer(true, kAds, {"hasGift", "hasOffer"});
  host_.Add(kAds, "canPlayVideo", [this] { return host_.context().questions.Standing("videos") == "offered"; });
  host_.Answer<int>(true, kAds, {"CanShowPop"});
  host_.Add(kAds, "showGift", [this] { ShowAdvert("handleGiftAdCallback", "advert"); });
  host_.Add(kAds, "showPopAD", [this](int /*type*/) { ShowAdvert("handlePopAdCallback", "advert"); });
  host_.Add(kAds, "playVideoAD", [this] { ShowAdvert("handleVideoAdCallback", "video"); });
  host_.Add(kAds, "showOffer", [this] {
    host_.Later([this] {
      const bool earned = Ask("offer", "An offer wall would be here.") == "earned";
      Java::CallNative(kAds, "handleOfferComplete", earned ? kOfferCoins : 0);
    });
  });
  for (const char* name : {"share", "shareToFacebook"}) host_.Add(kCommon, name, [this] { ShowShareSheet(); });
}

void Sandbox::ShowAdvert(const char* callback, const std::string& request) {
  // The game asks for two adverts in a row after a level, and is content with one.
  if (std::exchange(is_covering_, true)) return;

  host_.Later([this, callback, request] {
    const std::string answer =
        Ask(request, request == "video" ? "A rewarded video would play now." : "An advert would show now.");
    if (answer == "unavailable") {
      is_covering_ = false;
      return AnswerAdvert(callback, EAdResultCode::kUnavailable);
    }
    host_.context().set_covered(true);
    AnswerAdvertNow(callback, EAdResultCode::kOpened);
    const auto close = [this, callback, answer] {
      is_covering_ = false;
      AnswerAdvertNow(callback, answer == "watched" ? EAdResultCode::kRewarded : EAdResultCode::kClosed);
      host_.context().set_covered(false);
    };
    host_.Later(close, kAdvertSeconds);
  });
}

void Sandbox::ShowShareSheet() {
  host_.Later([this] {
    host_.context().set_covered(true);
    const bool shared = Ask("share", "A share sheet would be here. Sharing counts after six seconds.") == "shared";
    const bool is_timed = shared && !host_.context().questions.use_dialogs();
    host_.Later([this] { host_.context().set_covered(false); }, is_timed ? kShareSeconds : 0);
  });
}
