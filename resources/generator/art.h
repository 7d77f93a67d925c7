#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <initializer_list>

// Drawing helpers shared by the picture generator's artwork. Every picture is drawn at its
// natural size: nothing is scaled when the program shows it, so the pixels here are the ones
// on screen.
namespace art {

using Draw = void (*)(QPainter &, QSize);

// Bands across the whole picture, top to bottom or left to right. Weights give the bands'
// relative sizes; boundaries fall on whole pixels so the stripes stay crisp.
void horizontalBands(QPainter &p, QSize size, std::initializer_list<QColor> colours,
                     std::initializer_list<int> weights = {});
void verticalBands(QPainter &p, QSize size, std::initializer_list<QColor> colours,
                   std::initializer_list<int> weights = {});

// A five-pointed star (or any count of points) as a closed path; the first point looks up.
QPainterPath star(QPointF centre, double outer, double innerRatio = 0.382, int points = 5,
                  double rotationDegrees = 0);

// Whole-pixel rectangle fill, so small emblems stay sharp.
void block(QPainter &p, int x, int y, int w, int h, const QColor &colour);

// A thin frame over a flag, so white flags still show their edge on a white box.
void flagEdge(QPainter &p, QSize size);

// The football's black-and-white panels inside a circle.
void football(QPainter &p, QPointF centre, double radius, const QColor &light, const QColor &dark);

// A globe with meridians and parallels.
void globe(QPainter &p, QPointF centre, double radius, const QColor &sea, const QColor &grid);

// Flags.
void Argentina(QPainter &, QSize);
void BandieraAlert(QPainter &, QSize);
void Belgium(QPainter &, QSize);
void Brazil(QPainter &, QSize);
void Cameroon(QPainter &, QSize);
void China(QPainter &, QSize);
void CostaRica(QPainter &, QSize);
void Croatia(QPainter &, QSize);
void CzechRepublic(QPainter &, QSize);
void Denmark(QPainter &, QSize);
void Ecuador(QPainter &, QSize);
void England(QPainter &, QSize);
void Germany(QPainter &, QSize);
void Greece(QPainter &, QSize);
void Ireland(QPainter &, QSize);
void Italy(QPainter &, QSize);
void Japan(QPainter &, QSize);
void Mexico(QPainter &, QSize);
void Nigeria(QPainter &, QSize);
void Paraguay(QPainter &, QSize);
void Poland(QPainter &, QSize);
void Portugal(QPainter &, QSize);
void Russia(QPainter &, QSize);
void SaudiArabia(QPainter &, QSize);
void Senegal(QPainter &, QSize);
void Slovenia(QPainter &, QSize);
void SouthAfrica(QPainter &, QSize);
void SouthKorea(QPainter &, QSize);
void Spain(QPainter &, QSize);
void Sweden(QPainter &, QSize);
void Switzerland(QPainter &, QSize);
void Tunisia(QPainter &, QSize);
void Turkey(QPainter &, QSize);
void UnitedStates(QPainter &, QSize);
void Uruguay(QPainter &, QSize);
void Trinidadtobago(QPainter &, QSize);
void CotedIvoire(QPainter &, QSize);
void SerbiaMontenegro(QPainter &, QSize);
void Iran(QPainter &, QSize);
void Angola(QPainter &, QSize);
void Togo(QPainter &, QSize);
void Australia(QPainter &, QSize);
void Ghana(QPainter &, QSize);
void Ukraine(QPainter &, QSize);
void France(QPainter &, QSize);
void Austria(QPainter &, QSize);
void Romania(QPainter &, QSize);
void Netherlands(QPainter &, QSize);

// Buttons, icons, backgrounds and the splash.
void Gralvetto(QPainter &, QSize);
void GrigliaStatistiche(QPainter &, QSize);
void InternetBig(QPainter &, QSize);
void Pallone(QPainter &, QSize);
void SystemAlert(QPainter &, QSize);
void TimeZoneWIN(QPainter &, QSize);
void WorldTimer(QPainter &, QSize);
void logopaypalcombo(QPainter &, QSize);
void GironiABCD(QPainter &, QSize);
void LineeQuartiSemiFinali(QPainter &, QSize);
void LineeSemiFinaliFinale(QPainter &, QSize);
void Splash2008(QPainter &, QSize);
void AP(QPainter &, QSize);
void BP(QPainter &, QSize);
void CP(QPainter &, QSize);
void DP(QPainter &, QSize);
void AN(QPainter &, QSize);
void BN(QPainter &, QSize);
void CN(QPainter &, QSize);
void DN(QPainter &, QSize);

} // namespace art
