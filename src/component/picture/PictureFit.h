#pragma once
// Where the picture viewer puts a picture in its panel: scaled down to fit (width first, keeping
// 30 pixels free at the bottom) and centred, with halves rounded to even.

#include <QRect>
#include <QSize>

QRect FitPicture(QSize picture, QSize panel);
