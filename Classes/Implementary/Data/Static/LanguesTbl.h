#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// A language, and the money of a store currency. Its id is the engine's language code plus 1.
class Langue : public engine::Ref, public RecordFactory<Langue> {
 public:
  explicit Langue(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  // Whether the language is offered.
  bool is_join() const { return is_join_; }
  // Its texts.
  const std::string& file() const { return file_; }
  // Its resource folder.
  const std::string& res() const { return res_; }
  // Whether the money symbol stands before the amount.
  bool is_front() const { return is_front_; }
  const std::string& money_symbol() const { return money_symbol_; }
  const std::string& currency_code() const { return currency_code_; }
  const std::string& logo_res() const { return logo_res_; }

  Langue& set_is_join(bool value) {
    is_join_ = value;
    return *this;
  }
  Langue& set_file(std::string value) {
    file_ = std::move(value);
    return *this;
  }
  Langue& set_res(std::string value) {
    res_ = std::move(value);
    return *this;
  }
  Langue& set_is_front(bool value) {
    is_front_ = value;
    return *this;
  }
  Langue& set_money_symbol(std::string value) {
    money_symbol_ = std::move(value);
    return *this;
  }
  Langue& set_currency_code(std::string value) {
    currency_code_ = std::move(value);
    return *this;
  }
  Langue& set_logo_res(std::string value) {
    logo_res_ = std::move(value);
    return *this;
  }

 private:
  int id_;
  bool is_join_ = false;
  std::string file_;
  std::string res_;
  bool is_front_ = false;
  std::string money_symbol_;
  std::string currency_code_;
  std::string logo_res_;
};

// The languages, offered or not. A currency that no row has is written "$", in front.
class LanguesTbl : public StaticTable<Langue> {
 public:
  static LanguesTbl& SharedLanguesTbl();

  const Langue* langue(int id) const { return Find(id); }
  const Rows& langues() const { return rows(); }

  std::string GetLangueMoneySymbol(const std::string& currency_code) const;
  bool IsLangueMoneySymbolFront(const std::string& currency_code) const;

 private:
  const Langue* FindCurrency(const std::string& code) const;
};
