#pragma once

// Loads every static table, in four stages, and clears them at shutdown. A stage stops at the first table that fails;
// the tables it did not reach stay empty and answer every lookup with nothing.
class ConfigManager {
 public:
  static ConfigManager& SharedConfigManager();

  // What the launch needs before it reads any record.
  bool LoadConfig();
  bool LoadGrowth();
  // Once the remote configuration has had time to arrive. Always true.
  bool LoadAreaOnline();
  // The texts and everything else. Does nothing once it has succeeded.
  bool LoadGame(int langue_id);

  // Keeps the texts and the list of table files.
  void Clear();

 private:
  bool is_game_loaded_ = false;
};
