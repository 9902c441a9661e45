/*
 * Runs the login manager against a scripted sandbox, in which Play sets the next answer and a
 * listener collects the results. The answers arrive with a delay, so a test starts a login, lets
 * time pass in Results and then checks the outcome, the user's state and the stored records.
 */
#include "Classes/Implementary/Auth/AuthManager.h"
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Tests/Support/EconomyTest.h"

using namespace testing;
using enum ELoginResultType;

namespace {

class AuthManagerTest : public EconomyTest {
 protected:
  // The listener captures the fixture, so it must not be called after the test has ended.
  AuthManager::LoginListener Listener() {
    return [this](const ELoginResultType& result) { results_.push_back(result); };
  }
  // Waits for late answers, then takes the results and leaves the list empty, so each check sees
  // only what came since the last one.
  std::vector<ELoginResultType> Results() {
    Wait(2);
    return std::exchange(results_, {});
  }

 private:
  std::vector<ELoginResultType> results_;
};

TEST_F(AuthManagerTest, AVisitorLinksAnAccountAndUnlinkingWipesTheDevice) {
  ASSERT_TRUE(BootMap());
  AuthManager& auth = Common::SharedAuth();
  ASSERT_EQ(User().firebase_user_id(), "sandbox-visitor");

  ASSERT_TRUE(Play("answer login failure"));
  auth.FacebookLogin(Listener());
  EXPECT_TRUE(screen().IsWaitingShow());
  EXPECT_THAT(Results(), ElementsAre(kFacebookFailed));
  ASSERT_TRUE(Play("expect text Text_content has connection\ntap Button_ok"));

  // Drops the calls of the failed attempt, so that the search below finds the FirebaseLogin of
  // this one.
  game().ClearJavaCalls();
  auth.FacebookLogin(Listener());
  EXPECT_THAT(Results(), ElementsAre(kAccountSuccess));
  ASSERT_TRUE(Play("expect text Text_content has signed\ntap Button_ok"));
  EXPECT_EQ(User().firebase_user_id(), "sandbox-player");
  const auto login =
      std::ranges::find_if(game().java_calls(), [](auto& call) { return call.method.name == "FirebaseLogin"; });
  EXPECT_THAT(login->arguments, ElementsAre(engine::JavaValue(true))) << "the visitor's data was removed first";

  ASSERT_TRUE(Play("answer logout failure"));
  // The refused logout must leave everything in place: no Firebase logout follows and the 100 gems
  // remain. The scripted failure is used up by it, so the next attempt succeeds.
  EXPECT_FALSE(auth.FacebookLogout());
  EXPECT_EQ(game().CountJavaCalls("FirebaseLogout"), 0);
  EXPECT_EQ(Common::SharedRecord().GetRecord(ERecordId::kGem, -1), 100);

  EXPECT_TRUE(auth.FacebookLogout());
  // -1 is the default passed in, so the gem record is gone, while the version code outlives the
  // wipe.
  EXPECT_EQ(Common::SharedRecord().GetRecord(ERecordId::kGem, -1), -1);
  EXPECT_NE(Common::SharedRecord().GetRecord(ERecordId::kVersionCode, ""), "");
  EXPECT_FALSE(User().ExistFirebaseUserID());
}

TEST_F(AuthManagerTest, TheSilentCheckFindsTheAccountOrFallsBackToAVisitor) {
  ASSERT_TRUE(BootMap());
  AuthManager& auth = Common::SharedAuth();
  auth.CheckFirebaseLogin(Listener());
  EXPECT_THAT(Results(), ElementsAre(kVisitorSuccess));

  ASSERT_TRUE(Play("answer database offline"));
  auth.CheckVisitorLogin(Listener());
  // The listener is taken away before the answer comes. Nothing is reported, but the failure must
  // still be noted on the user.
  auth.SetLoginResultListener({});
  EXPECT_THAT(Results(), IsEmpty());
  EXPECT_TRUE(User().IsVisitorUnLoginFailed());

  ASSERT_TRUE(Play("answer database online"));
  auth.FirebaseLogin(false, {});
  Wait(2);
  // Forgets the user on the device only, so the check has to find the account through the login
  // service.
  User().ClearFirebaseUserInfo();
  auth.CheckFirebaseLogin(Listener());
  EXPECT_THAT(Results(), ElementsAre(kAccountSuccess));
  EXPECT_EQ(User().firebase_user_name(), "Test Chef");
}

}  // namespace
