#pragma once
// The printed columns the program's install routines register before a first run loads the
// default templates; a test of those templates registers them itself, whatever ran before it.

void RegisterFirstRunTemplateColumns();
