#pragma once
// Keeps an edit's text within the GBK bytes its column holds: what would make it longer is refused
// as it is typed or pasted.

class QLineEdit;

void LimitGbkBytes(QLineEdit* edit, int bytes);
