// The messages of the error trap.
#include "menu/frame/program.h"
#include "platform/cp866.h"
#include "platform/errors.h"

namespace frame {
namespace {

struct Message {
  int code;
  const char* text;   // UTF-8
  const char* angle;  // mirl26's wording, or nullptr when it has none
};

const Message kMessages[] = {
    {platform::kErrPrinterNotReady, "Принтер не подключен! Для продолжения нажмите Enter.",
     "Принтер не подключен! Для продолжения нажмите <Enter>."},
    {platform::kErrOutOfPaper, "Нет бумаги! Для продолжения нажмите Enter.",
     "Нет бумаги! Для продолжения нажмите <Enter>."},
    {platform::kErrDivisionByZero, "Деление на ноль! Для продолжения нажмите Enter.",
     "Деление на ноль! Для продолжения нажмите <Enter>."},
    {platform::kErrOverflow, "Переполнение! Для продолжения нажмите Enter.",
     "Переполнение! Для продолжения нажмите <Enter>."},
    // A square root of a negative number and the like: resumed like 11.
    {platform::kErrDomain, "Недопустимые исходные данные! Для продолжения нажмите Enter.",
     "Недопустимые исходные данные! Для продолжения нажмите <Enter>."},
    {platform::kErrBadFileNumber, "Плохое имя файла! Для продолжения нажмите Enter.", nullptr},
    {platform::kErrBadFileName, "Плохое имя файла! Для продолжения нажмите Enter.", nullptr},
    {platform::kErrFileNotFound, "Файл не найден! Для продолжения нажмите Enter.", nullptr},
    {platform::kErrBadFileMode, "Плохой режим файла! Для продолжения нажмите Enter.", nullptr},
    {platform::kErrFileAlreadyOpen, "Файл уже открыт! Для продолжения нажмите Enter.", nullptr},
    {platform::kErrDeviceIO, "Ошибка ввода/вывода устройства! Для продолжения нажмите Enter.", nullptr},
    {platform::kErrFileExists, "Файл уже существует! Для продолжения нажмите Enter.", nullptr},
    // A file that ends early or holds no number where one must stand.
    {platform::kErrBadData, "Ошибка в файле данных! Для продолжения нажмите Enter.", nullptr},
    {platform::kErrInputPastEnd, "Ошибка в файле данных! Для продолжения нажмите Enter.", nullptr},
    // A full disk, a path that cannot be reached, and the device errors.
    {platform::kErrDiskFull, "Ошибка диска! Для продолжения нажмите Enter.", nullptr},
    {platform::kErrTooManyFiles, "Ошибка диска! Для продолжения нажмите Enter.", nullptr},
    {platform::kErrDeviceUnavailable, "Ошибка диска! Для продолжения нажмите Enter.", nullptr},
    {69, "Ошибка диска! Для продолжения нажмите Enter.", nullptr},  // communication-buffer overflow
    {platform::kErrPermissionDenied, "Ошибка диска! Для продолжения нажмите Enter.", nullptr},
    {platform::kErrDiskNotReady, "Ошибка диска! Для продолжения нажмите Enter.", nullptr},
    {platform::kErrDiskMedia, "Ошибка диска! Для продолжения нажмите Enter.", nullptr},
    {platform::kErrPathNotFound, "Ошибка диска! Для продолжения нажмите Enter.", nullptr},
};

}  // namespace

std::string TrapMessage(int code, bool angleEnterWording) {
  for (const Message& m : kMessages) {
    if (m.code != code) continue;
    return platform::ToCp866(angleEnterWording && m.angle ? m.angle : m.text);
  }
  return {};
}

}  // namespace frame
