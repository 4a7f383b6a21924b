// A shape control: a circle, a rectangle or a rounded rectangle with a fill and an outline.
#pragma once

#include <QWidget>

#include "toolkit/ubitmap.h"

enum class TShapeType { stRectangle, stRoundRect, stCircle };
enum class TPenStyle { psSolid, psClear };

class TShape : public QWidget {
public:
  explicit TShape(QWidget *parent);

  TShapeType Shape() const { return FShape; }
  void SetShape(TShapeType shape);
  TColor BrushColor() const { return FBrushColor; }
  void SetBrushColor(TColor color);
  TColor PenColor() const { return FPenColor; }
  void SetPenColor(TColor color);
  int PenWidth() const { return FPenWidth; }
  void SetPenWidth(int width);
  // psClear hides the outline; the fill keeps its place.
  TPenStyle PenStyle() const { return FPenStyle; }
  void SetPenStyle(TPenStyle style);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  TShapeType FShape = TShapeType::stRectangle;
  TColor FBrushColor = clWhite;
  TColor FPenColor = clBlack;
  int FPenWidth = 1;
  TPenStyle FPenStyle = TPenStyle::psSolid;
};
