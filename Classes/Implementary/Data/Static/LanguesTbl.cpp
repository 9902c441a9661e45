/*
 * Fills language rows and answers how an amount in a store currency is written. Symbol and
 * position both come through FindCurrency, so they belong to the same row.
 */
#include "Classes/Implementary/Data/Static/LanguesTbl.h"

void Langue::Read(RowReader& row) {
  set_is_join(row.Bool("Join"))
      .set_file(row.Text("File"))
      .set_res(row.Text("Res"))
      .set_is_front(row.Bool("IsFront"))
      .set_money_symbol(row.Text("MoneySymbol"))
      .set_currency_code(row.Text("CurrencyCode"))
      .set_logo_res(row.Text("Logo"));
}

LanguesTbl& LanguesTbl::SharedLanguesTbl() {
  static LanguesTbl table;
  return table;
}

std::string LanguesTbl::GetLangueMoneySymbol(const std::string& currency_code) const {
  const Langue* row = FindCurrency(currency_code);
  // A row whose symbol is empty gives the empty text, not the dollar sign.
  return row ? row->money_symbol() : "$";
}

bool LanguesTbl::IsLangueMoneySymbolFront(const std::string& currency_code) const {
  const Langue* row = FindCurrency(currency_code);
  return !row || row->is_front();
}

const Langue* LanguesTbl::FindCurrency(const std::string& code) const {
  // The code must match exactly, letter case included.
  return FindIf([&](const Langue& row) { return row.currency_code() == code; });
}
