#pragma once
// Runs a list's new select behind the progress window and tells the user how many records it found.

#include <QString>

class TKXQuery;

void RunQueryWithProgress(TKXQuery& query, const QString& sqlText);
