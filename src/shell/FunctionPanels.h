#pragma once
// The main window's function panels: five big buttons on a strip at the left, each bringing its
// panel of icons and links to the front. Every icon and link only triggers a main-menu item, so
// that each module is opened by one menu handler.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <vector>

// A label that reports double clicks: the panels' icons and link labels.
class TPanelLink : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class TFunctionPanels : public QWidget {
    Q_OBJECT
public:
    // `clickItem` triggers the main-menu item of the given name.
    TFunctionPanels(QWidget* parent, std::function<void(const QString& item)> clickItem);

    // Button n (1 to 5) lowered with yellow text, the others raised and white; its panel in front.
    void ShowMainPanel(int n);
    // Centres the content panels in the area to the right of the strip.
    void LayoutMainPanels();
    // Captions that follow the program names and module titles.
    void ApplyRunTimeCaptions();

    QWidget* panel(int n) const { return m_panels.at(static_cast<size_t>(n - 1)); }
    QPushButton* button(int n) const { return m_buttons.at(static_cast<size_t>(n - 1)); }
    int shownPanel() const { return m_shown; }

protected:
    // The panels stay centred when the main window changes its size.
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildStrip();
    void buildPanels();
    QWidget* buildPanel(const char* name, const QString& title, int button);

    std::function<void(const QString&)> m_clickItem;
    QFrame* m_strip = nullptr;      // Panel4
    QFrame* m_stripInner = nullptr; // Panel5
    QFrame* m_buttonBox = nullptr;  // Panel3
    QFrame* m_main = nullptr;       // PanelMain
    QFrame* m_show = nullptr;       // PanelShow
    std::vector<QPushButton*> m_buttons;  // by number, KXButton1 .. KXButton5
    std::vector<QWidget*> m_panels;       // by button number
    int m_shown = 0;
};

// Rounds a layout figure to the nearest pixel, a half to the even neighbour.
int RoundLayoutPixels(double value);
