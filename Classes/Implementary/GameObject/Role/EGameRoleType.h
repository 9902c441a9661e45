#pragma once

// The kind of a character: its role id minus 1.
enum class EGameRoleType : int { kNone = -1 };

constexpr EGameRoleType RoleTypeOf(int role_id) { return static_cast<EGameRoleType>(role_id - 1); }
constexpr int RoleIdOf(EGameRoleType type) { return static_cast<int>(type) + 1; }
