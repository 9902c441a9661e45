/*
 * Holds the maps and the links between them. Read() fills a record once its id is set by the
 * constructor; after that the accessors serve single values, chapters by position and animations
 * by position. Maps refer to each other by id, so following the chain means passing next_map_id()
 * back to StaticMapTbl::static_map().
 */
#pragma once

#include <string>
#include <vector>

#include "Classes/Implementary/Data/Enums/EMapSubType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One world of the map screen and its chapters. The main maps form a chain.
class StaticMap : public engine::Ref, public RecordFactory<StaticMap> {
 public:
  // The id is fixed here: Read() does not touch it and there is no setter.
  explicit StaticMap(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  EMapSubType sub_type() const { return sub_type_; }
  EStringId name_id() const { return name_id_; }
  EResId icon_id() const { return icon_id_; }
  EAudioId bgm_id() const { return bgm_id_; }
  EViewId view_id() const { return view_id_; }
  // An id and not a pointer, so a map's row may name one that is read later.
  int next_map_id() const { return next_map_id_; }
  // The keys of the map before that open this one.
  int open_limit() const { return open_limit_; }
  const std::vector<int>& chapter_ids() const { return chapter_ids_; }
  // False for a map that is coming soon.
  bool is_open() const { return is_open_; }
  // Text 0 is the start and text 1 the end. Both stay plain text; nothing here turns them into
  // dates.
  const std::vector<std::string>& open_date() const { return open_date_; }
  EResId coin_icon_id() const { return coin_icon_id_; }
  const std::vector<EAniId>& ani_ids() const { return ani_ids_; }

  // Tests for one kind only, so a false result does not by itself mean a party map.
  bool is_main_map() const { return sub_type_ == EMapSubType::kMain; }
  bool is_party_map() const { return sub_type_ == EMapSubType::kParty; }
  const std::string& open_date_start() const { return ItemOrNone(open_date_, 0); }
  const std::string& open_date_end() const { return ItemOrNone(open_date_, 1); }
  int chapter_size() const { return SizeOf(chapter_ids_); }
  // The inverse of chapter_index(): with chapters {4, 5, 6}, chapter_id(1) is 5 and
  // chapter_index(5) is 1.
  int chapter_id(int index) const { return ItemAt(chapter_ids_, index); }
  // -1 when absent.
  int chapter_index(int chapter_id) const;
  // The comparison is with -1 because 0 is a valid result, the place of the map's first chapter.
  bool exsit_chapter_id(int chapter_id) const { return chapter_index(chapter_id) != -1; }
  int ani_ids_size() const { return SizeOf(ani_ids_); }
  EAniId ani_id(int index) const { return ItemAt(ani_ids_, index); }

  // This and the setters below return the record itself, which Read() relies on for its chain.
  StaticMap& set_sub_type(EMapSubType value) {
    sub_type_ = value;
    return *this;
  }
  StaticMap& set_name_id(EStringId value) {
    name_id_ = value;
    return *this;
  }
  StaticMap& set_icon_id(EResId value) {
    icon_id_ = value;
    return *this;
  }
  StaticMap& set_bgm_id(EAudioId value) {
    bgm_id_ = value;
    return *this;
  }
  StaticMap& set_view_id(EViewId value) {
    view_id_ = value;
    return *this;
  }
  StaticMap& set_next_map_id(int value) {
    next_map_id_ = value;
    return *this;
  }
  StaticMap& set_open_limit(int value) {
    open_limit_ = value;
    return *this;
  }
  StaticMap& set_is_open(bool value) {
    is_open_ = value;
    return *this;
  }
  StaticMap& set_coin_icon_id(EResId value) {
    coin_icon_id_ = value;
    return *this;
  }

 private:
  int id_;
  EMapSubType sub_type_{};
  EStringId name_id_{};
  EResId icon_id_{};
  EAudioId bgm_id_{};
  EViewId view_id_{};
  int next_map_id_ = 0;
  int open_limit_ = 0;
  std::vector<int> chapter_ids_;
  // A map stays closed until a row or a caller opens it.
  bool is_open_ = false;
  std::vector<std::string> open_date_;
  EResId coin_icon_id_{};
  std::vector<EAniId> ani_ids_;
};

// The main and party maps.
class StaticMapTbl : public StaticTable<StaticMap> {
 public:
  static StaticMapTbl& SharedStaticMapTbl();

  // Callers get a const record: changes go through the setters, which need a non-const one.
  const StaticMap* static_map(int id) const { return Find(id); }
  const Rows& static_maps() const { return rows(); }
  int static_maps_size() const { return size(); }
};
