#pragma once

#include <QLocale>
#include <QString>

#include <variant>

namespace calc
{

// The main window's state record. The option handlers write the codes and the index, the reset
// clears them and the total, and the calculation owns the rest. The running value, the increment
// and the total are 64 bits wide, so every level whose loop bound fits in 16 bits is computed
// exactly.
struct StateRecord {
    qint16 intRasse = 0;
    qint16 intProfession = 0;
    qint16 intSumme = 0;
    qint16 intKlasse = 0;
    qint64 lngWert = 0;
    qint16 intSchritt = 0;
    qint64 intZuwachs = 0;
    // Empty, the typed text, or the level as a number.
    std::variant<std::monostate, QString, double> varLevel;
    qint32 intZaehler = 0;
    qint64 lngGesamt = 0;
    qint16 intPerson = 0;
};

// What the calculation needs of the window that runs it.
class CalculationHost
{
  public:
    virtual void enablePerson(int index) = 0;
    virtual void showMessage(const QString& text) = 0;
    // The typed text on OK, the empty text on Cancel.
    virtual QString promptForText(const QString& prompt) = 0;
    virtual QLocale numberLocale() const = 0;

  protected:
    ~CalculationHost() = default;
};

inline constexpr qint64 kStartIncrement = 528;

// The click of "Berechnen": checks the choice, asks for the level and reports the total.
void calculate(StateRecord& state, CalculationHost& host);

} // namespace calc
