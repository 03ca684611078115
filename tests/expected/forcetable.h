// The five texts of each force row as the window is to show them, typed in apart from the
// program's table so that a slip in either one fails the tests that compare the two.
// Plain C++20 without a toolkit: the tests of every build of the program include it.
#pragma once

#include <array>
#include <string_view>

namespace expected {

// Row N belongs to force N, its texts in the order of the value labels Label3 ... Label7: the
// waves after Petersen, the wave height in metres, the sea state after Petersen, the wind speed
// in metres per second and in knots.
// clang-format off
inline constexpr std::array<std::array<std::u8string_view, 5>, 13> forceRows{{
    {u8"Spiegelglatte See",
     u8"0", u8"0", u8"0,0 bis 0,2", u8"1"},
    {u8"Kleine, schuppenförmig aussehende Kräuselwellen ohne Schaumköpfe.",
     u8"0,0 bis 0,2", u8"1", u8"0,3 bis 1,5", u8"1 bis 3"},
    {u8"Kleine Wellen, noch kurz aber ausgeprägte Kämme sehen glasig aus und brechen nicht.",
     u8"0,5 bis 0,75", u8"2", u8"1,6 bis 3,3", u8"4 bis 6"},
    {u8"Kämme beginnen sich zu brechen und der Schaum sieht überwiegend glasig aus. Vereinzelt "
     u8"kleine Schaumköpfe.",
     u8"0,5 bis 0,75", u8"2", u8"3,4 bis 5,4", u8"7 bis 10"},
    {u8"Wellen noch klein, aber länger werdend. Weiße Schaumköpfe sind schon verbreitet "
     u8"wahrzunehmen.",
     u8"0,8 bis 1,2", u8"3", u8"5,5 bis 7,9", u8"11 bis 15"},
    {u8"Mäßige Wellen mit ausgeprägterer Form. Schaumkämme bereits weiß, vereinzelt ist Gischt zu "
     u8"beobachten.",
     u8"1,2 bis 2,0", u8"4", u8"8,0 bis 10,7", u8"16 bis 21"},
    {u8"Bildung größerer Wellen. Kämme brechen und hinterlassen große weiße Schaumflächen. "
     u8"Teilweise Gischt.",
     u8"2,0 bis 3,5", u8"5", u8"10,8 bis 13,8", u8"22 bis 27"},
    {u8"Die See türmt sich - beim Brechen entsteht weißer Schaum, der sich in Streifen in die "
     u8"Windrichtung legt.",
     u8"3,5 bis 6,0", u8"6", u8"13,9 bis 17,1", u8"28 bis 33"},
    {u8"Mäßig hohe Wellenberge mit Kämmen von beträchtlicher Länge, von deren Kanten Gischt "
     u8"abweht. Schaum legt sich in Streifen in die Windrichtung",
     u8"mehr als 6", u8"7", u8"17,2 bis 20,7", u8"34 bis 40"},
    {u8"Hohe Wellenberge und dichte Schaumstreifen in Windrichtung. Das Rollen der See beginnt "
     u8"und die Gischt beeinträchtigt bereits teilweise die Sicht.",
     u8"mehr als 6", u8"7", u8"20,8 bis 24,4", u8"41 bis 47"},
    {u8"Sehr hohe Wellenberge mit langen überbrechenden Kämmen. See weiß durch Schaum. Schweres, "
     u8"stoßartiges Rollen der See. Sicht durch Gischt beeinträchtigt.",
     u8"bis 20", u8"8", u8"24,5 bis 28,4", u8"48 bis 55"},
    {u8"Außergewöhnlich hohe Wellenberge. Die Kanten der Wellen werden zu Gischt verblasen. Sicht "
     u8"herabgesetzt.",
     u8"bis 20", u8"9", u8"28,5 bis 32,6", u8"56 bis 63"},
    {u8"Luft mit Schaum und Gischt angefüllt. See vollständig weiß. Sicht stark herabgesetzt, "
     u8"bzw. Fernsicht unmöglich.",
     u8"20 und mehr", u8"9", u8"32,7 und mehr", u8"über 64"},
}};
// clang-format on

} // namespace expected
