#pragma once
// Keeps an edit's text within the GBK bytes its column holds: typing stops at the limit, and a
// paste that would pass it is cut there with the message of a text too long, naming the label
// beside the edit.

class QLineEdit;

void LimitGbkBytes(QLineEdit* edit, int bytes);
