#pragma once
// How the bill editor shows a box it locks, in its head and on a receivable line.

inline constexpr const char* kBlue = "color: blue";
