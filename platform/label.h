#pragma once
// A label as the clock's windows use it: a caption that may span lines
// separated by CR LF, a tooltip read back exactly as written, a font size in
// points, colours in 0x00BBGGRR, a transparent or opaque background, optional
// automatic sizing to the text, and a mouse-down notification with the
// button numbered 1 left, 2 right, 4 middle.

#include <QLabel>
#include <QString>

namespace horvane {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QString ToolTipText() const { return toolTip_; }
    void SetToolTipText(const QString& text);

    double FontSize() const { return font().pointSizeF(); }
    void SetFontSize(double points);
    quint32 ForeColor() const { return foreColor_; }
    void SetForeColor(quint32 bgr);
    quint32 BackColor() const { return backColor_; }
    void SetBackColor(quint32 bgr);
    bool IsOpaque() const { return opaque_; }
    void SetOpaque(bool opaque);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    void Move(int left, int top, int width, int height) { setGeometry(left, top, width, height); }
    void ZOrderFront() { raise(); }

signals:
    void MouseDown(int button, int shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FitToText();
    void ApplyPalette();

    QString caption_;
    QString toolTip_;
    quint32 foreColor_ = 0x000000;
    quint32 backColor_ = 0xFFFFFF;
    bool opaque_ = true;
    bool autoSize_ = false;
};

// QColor to 0x00BBGGRR.
quint32 BgrFromColor(const QColor& color);

}  // namespace horvane
