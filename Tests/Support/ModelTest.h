#pragma once

#include <string>
#include <string_view>

#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Tests/Support/GameTest.h"

// A test of the player model on the real tables, with no screen: the game is launched, but no frame runs, and the
// start-up is done by hand. Such a test must not Wait, or the logo screen would run the start-up once more.
class ModelTest : public GameTest {
 protected:
  // Plays the steps, then launches. `online` is the members of a JSON object of remote values.
  void Start(std::string_view steps = "", std::string_view online = "");
  // Reads the model from its records again, as a restart within the process does; the steps come in between.
  void Restart(std::string_view steps = "");

  // Adds rows to a table, or replaces some. Restart to make the model see them.
  template <typename Table>
  void AddRows(Table& table, std::string_view json) {
    ASSERT_TRUE(table.Load(WriteFile("rows.json", json)));
  }
  std::string WriteFile(const std::string& name, std::string_view text);

  static std::string Stored(ERecordId record);
  static void Store(ERecordId record, const std::string& text);
  static std::string StampAgo(int seconds);
  // Enters, wins and leaves a level at its next grade.
  static void Win(int level_cls_id);
  // Wins each at least once, and until its key is won.
  static void WinAll(int first_cls_id, int last_cls_id);

 private:
  bool are_tables_loaded_ = false;
};
