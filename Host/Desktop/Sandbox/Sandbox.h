#pragma once

#include <map>
#include <string>

#include "Engine/Storage/KeyValueStore.h"
#include "Host/Desktop/DesktopServices.h"

// Local stand-ins for the store, the adverts, the logins and the remote player database, so that every flow can
// be reached with no network and no money. What those services would remember is kept in a file of its own,
// which outlives a wiped save.
class Sandbox {
 public:
  explicit Sandbox(DesktopServices& host) : host_(host) {}

  // Puts the sandbox's methods in place of the offline ones. False when its file cannot be opened.
  bool Start();
  // Until its file holds every commit so far.
  void WaitUntilWritten() { memory_.WaitUntilWritten(); }

 private:
  using String = DesktopServices::String;
  using Values = std::map<std::string, std::string>;

  std::string Ask(const std::string& request, const std::string& text) const;
  void Commit();
  // The stored values whose keys begin with `prefix`, by the rest of the key.
  Values ValuesUnder(const std::string& prefix) const;

  void AddAdverts();
  void ShowAdvert(const char* callback, const std::string& request);
  void ShowShareSheet();

  void AddStore();
  void QuotePrices(String products) const;
  void Sell(String sku);
  void ReportUnfinishedPurchases() const;

  void AddLogins();
  void AnswerAccount() const;
  void AddUsers();
  void AddWrites();
  void AddReads();
  void AddRanks();
  bool IsOnline() const;
  void Write(String group, String user, const Values& values, const char* callback, bool wants_answer);

  DesktopServices& host_;
  engine::KeyValueStore memory_;
  bool has_reported_purchases_ = false;
  bool is_covering_ = false;
  Values batch_;
  Values loaded_;
};
