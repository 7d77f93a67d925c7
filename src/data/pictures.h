#pragma once

#include "data/picture_ids.h"

#include <QImage>
#include <QString>

// The program's named pictures. Each is read from the resources on first use, kept until the
// final clean-up and handed out shared, never copied. A picture that cannot be found is a null
// image: the control that shows it stays empty, and the next call looks again.
namespace pictures {

// The picture with this identifier; a null image for an identifier that names no picture.
QImage picture(PictureId id);
QImage picture(int id);

// True for the seven pictures whose white areas are drawn see-through.
bool isTransparent(PictureId id);

// Drops every cached picture, in identifier order; the final clean-up's step.
void releaseAll();

// Where the pictures are read from: the program's resources unless a test points it at a
// folder of "<identifier>.png" (or ".bmp") files. An empty folder restores the resources.
void setSourceFolder(const QString &folder);

inline QImage Gralvetto()
{
    return picture(PictureId::Gralvetto);
}
inline QImage GrigliaStatistiche()
{
    return picture(PictureId::GrigliaStatistiche);
}
inline QImage InternetBig()
{
    return picture(PictureId::InternetBig);
}
inline QImage Pallone()
{
    return picture(PictureId::Pallone);
}
inline QImage SystemAlert()
{
    return picture(PictureId::SystemAlert);
}
inline QImage TimeZoneWIN()
{
    return picture(PictureId::TimeZoneWIN);
}
inline QImage WorldTimer()
{
    return picture(PictureId::WorldTimer);
}
inline QImage Argentina()
{
    return picture(PictureId::Argentina);
}
inline QImage BandieraAlert()
{
    return picture(PictureId::BandieraAlert);
}
inline QImage Belgium()
{
    return picture(PictureId::Belgium);
}
inline QImage Brazil()
{
    return picture(PictureId::Brazil);
}
inline QImage Cameroon()
{
    return picture(PictureId::Cameroon);
}
inline QImage China()
{
    return picture(PictureId::China);
}
inline QImage CostaRica()
{
    return picture(PictureId::CostaRica);
}
inline QImage Croatia()
{
    return picture(PictureId::Croatia);
}
inline QImage CzechRepublic()
{
    return picture(PictureId::CzechRepublic);
}
inline QImage Denmark()
{
    return picture(PictureId::Denmark);
}
inline QImage Ecuador()
{
    return picture(PictureId::Ecuador);
}
inline QImage England()
{
    return picture(PictureId::England);
}
inline QImage Germany()
{
    return picture(PictureId::Germany);
}
inline QImage Greece()
{
    return picture(PictureId::Greece);
}
inline QImage Ireland()
{
    return picture(PictureId::Ireland);
}
inline QImage Italy()
{
    return picture(PictureId::Italy);
}
inline QImage Japan()
{
    return picture(PictureId::Japan);
}
inline QImage Mexico()
{
    return picture(PictureId::Mexico);
}
inline QImage Nigeria()
{
    return picture(PictureId::Nigeria);
}
inline QImage Paraguay()
{
    return picture(PictureId::Paraguay);
}
inline QImage Poland()
{
    return picture(PictureId::Poland);
}
inline QImage Portugal()
{
    return picture(PictureId::Portugal);
}
inline QImage Russia()
{
    return picture(PictureId::Russia);
}
inline QImage SaudiArabia()
{
    return picture(PictureId::SaudiArabia);
}
inline QImage Senegal()
{
    return picture(PictureId::Senegal);
}
inline QImage Slovenia()
{
    return picture(PictureId::Slovenia);
}
inline QImage SouthAfrica()
{
    return picture(PictureId::SouthAfrica);
}
inline QImage SouthKorea()
{
    return picture(PictureId::SouthKorea);
}
inline QImage Spain()
{
    return picture(PictureId::Spain);
}
inline QImage Sweden()
{
    return picture(PictureId::Sweden);
}
inline QImage Switzerland()
{
    return picture(PictureId::Switzerland);
}
inline QImage Tunisia()
{
    return picture(PictureId::Tunisia);
}
inline QImage Turkey()
{
    return picture(PictureId::Turkey);
}
inline QImage UnitedStates()
{
    return picture(PictureId::UnitedStates);
}
inline QImage Uruguay()
{
    return picture(PictureId::Uruguay);
}
inline QImage Trinidadtobago()
{
    return picture(PictureId::Trinidadtobago);
}
inline QImage CotedIvoire()
{
    return picture(PictureId::CotedIvoire);
}
inline QImage SerbiaMontenegro()
{
    return picture(PictureId::SerbiaMontenegro);
}
inline QImage Iran()
{
    return picture(PictureId::Iran);
}
inline QImage Angola()
{
    return picture(PictureId::Angola);
}
inline QImage Togo()
{
    return picture(PictureId::Togo);
}
inline QImage Australia()
{
    return picture(PictureId::Australia);
}
inline QImage Ghana()
{
    return picture(PictureId::Ghana);
}
inline QImage Ukraine()
{
    return picture(PictureId::Ukraine);
}
inline QImage logopaypalcombo()
{
    return picture(PictureId::logopaypalcombo);
}
inline QImage GironiABCD()
{
    return picture(PictureId::GironiABCD);
}
inline QImage LineeQuartiSemiFinali()
{
    return picture(PictureId::LineeQuartiSemiFinali);
}
inline QImage LineeSemiFinaliFinale()
{
    return picture(PictureId::LineeSemiFinaliFinale);
}
inline QImage France()
{
    return picture(PictureId::France);
}
inline QImage Austria()
{
    return picture(PictureId::Austria);
}
inline QImage Romania()
{
    return picture(PictureId::Romania);
}
inline QImage Splash2008()
{
    return picture(PictureId::Splash2008);
}
inline QImage DP()
{
    return picture(PictureId::DP);
}
inline QImage CP()
{
    return picture(PictureId::CP);
}
inline QImage BP()
{
    return picture(PictureId::BP);
}
inline QImage AP()
{
    return picture(PictureId::AP);
}
inline QImage AN()
{
    return picture(PictureId::AN);
}
inline QImage BN()
{
    return picture(PictureId::BN);
}
inline QImage CN()
{
    return picture(PictureId::CN);
}
inline QImage DN()
{
    return picture(PictureId::DN);
}
inline QImage Netherlands()
{
    return picture(PictureId::Netherlands);
}

} // namespace pictures
