#pragma once

// A day of the sign-in week by its slot: day 1 of the table is slot 0, day 7 slot 6.
enum class EDaySignType : int {};
