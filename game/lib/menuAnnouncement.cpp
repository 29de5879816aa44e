#include "lib/menuAnnouncement.hpp"

namespace {

// Paragraphs are separated by blank lines; the overlay wraps the lines.
constexpr const char* English =
    "Dear friends!\n\n"
    "Thank you for solving our riddles. This release gives every kind of riddle a home of its own: "
    "the thematic riddles with your best times, symbolic riddles built on any set of categories, "
    "and riddles made by other players.\n\n"
    "If you find a mistake in a riddle or have an idea for a new one, write to us from the side menu. "
    "We read every letter.\n\n"
    "Good luck, and may you be one of the two percent!";

constexpr const char* Ukrainian =
    "Дорогі друзі!\n\n"
    "Дякуємо, що розгадуєте наші загадки. У цьому випуску кожен різновид загадок має власний дім: "
    "тематичні загадки з вашим найкращим часом, символьні загадки на будь-якому наборі категорій "
    "і загадки, які склали інші гравці.\n\n"
    "Якщо ви помітили помилку в загадці або маєте ідею для нової, напишіть нам через бічне меню. "
    "Ми читаємо кожен лист.\n\n"
    "Щасти вам, і нехай ви опинитеся серед тих двох відсотків!";

constexpr const char* Russian =
    "Дорогие друзья!\n\n"
    "Спасибо, что разгадываете наши загадки. В этом выпуске у каждого вида загадок появился свой дом: "
    "тематические загадки с вашим лучшим временем, символьные загадки на любом наборе категорий "
    "и загадки, которые составили другие игроки.\n\n"
    "Если вы заметили ошибку в загадке или у вас есть идея для новой, напишите нам через боковое меню. "
    "Мы читаем каждое письмо.\n\n"
    "Удачи, и пусть вы окажетесь среди тех двух процентов!";

}  // namespace

engine::Json announcementRecord() {
    engine::Json message = engine::Json::array();
    message.push_back({{"language", "uk"}, {"text", Ukrainian}});
    message.push_back({{"language", "en"}, {"text", English}});
    message.push_back({{"language", "ru"}, {"text", Russian}});
    return {{"id", 1}, {"message", std::move(message)}};
}
