#pragma once

// The cool-down between two adverts of one kind. Only time opens the gate; the counts are kept for
// the online parameters that set them.
class AdParms {
 public:
  // Starts the first, longer cool-down.
  void Initial();
  // Starts the cool-down that follows an advert.
  void Reset();
  void Tick(float seconds);
  // Opens the gate once its time has run out; it then stays open until it is reset.
  bool Check();

  bool can_ad_show() const { return can_ad_show_; }
  int count_left() const { return count_left_; }
  // Both take effect at the next Initial.
  void set_initial_ad_limit_time(float seconds) { first_time_ = seconds; }
  void set_initial_ad_limit_num(int count) { first_count_ = count; }

 private:
  // Seconds, and adverts.
  static constexpr float kResetTime = 200;
  static constexpr int kResetCount = 5;
  // Until the online parameters say otherwise.
  static constexpr float kFirstTime = 300;
  static constexpr int kFirstCount = 5;

  float first_time_ = kFirstTime;
  int first_count_ = kFirstCount;
  float time_left_ = first_time_;
  int count_left_ = first_count_;
  bool can_ad_show_ = false;
};
