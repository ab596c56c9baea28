#pragma once
// A link label: a left click opens URLAdd in the desktop's browser. Only http and https addresses
// are opened; anything else, or a failed open, raises ErrorLoading("Unable to load browser").

#include <QColor>
#include <QLabel>
#include <QUrl>
#include <functional>

class TWebLabel : public QLabel {
    Q_OBJECT
public:
    explicit TWebLabel(QWidget* parent = nullptr);

    QColor ClickColor = QColor(0xFF, 0x00, 0x00);
    bool EnableHover = false;
    QColor HoverColor = QColor(0x00, 0x80, 0x80);
    QString URLAdd;

    QColor FontColour() const { return palette().color(QPalette::WindowText); }

    // Opens an address; tests replace it so that no browser starts.
    static std::function<bool(const QUrl&)> UrlOpener;

signals:
    void ErrorLoading(const QString& message);
    void Hover();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SetFontColour(QColor colour);
    void Open();

    QColor m_pressedColour;
};
