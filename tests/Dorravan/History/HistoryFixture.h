/*
 * Gives tests a history store in a temporary home, along with shots and records that can be made
 * again from a number for comparison. A test saves through the store, may change the files beneath
 * it, then reloads and reads either the store or the index file itself.
 */
#pragma once

#include "Dorravan/History/HistoryStore.h"
#include "Dorravan/History/IndexFile.h"
#include "Fennimor/UuidText.h"
#include "Support/Samples.h"

#include <QTemporaryDir>

namespace Testing {

/// A history of numbered shots, each with a picture and a date that follow from its number.
struct History {
    using Numbers = std::vector<uint>;
    static constexpr int noLimit = 1000;

    // The paths and the store depend on this order of declaration.
    QTemporaryDir home;
    QString directory = home.filePath(u"Glimra/History"_s);
    QString indexPath = directory + u"/index.json"_s;
    Dorravan::HistoryStore store{directory};

    // The number goes into the first field of the id, where numbersOf finds it again as data1.
    static QUuid id(uint number) { return {number, 0xABCD, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }
    static Dorravan::ShotDocument shot(uint number) { return {noise({40, 30}, number), 2}; }
    static Dorravan::HistoryItem item(uint number)
    {
        // A higher number means a later date, by 1000 seconds each. The size is the 40 by 30 of
        // the picture in `shot`, divided by the 2 given there.
        return {id(number), QDateTime::fromSecsSinceEpoch(number * 1000), u"Title"_s, {}, u"Text"_s, {20, 15}};
    }

    static Numbers numbersOf(const Dorravan::HistoryItems& items)
    {
        Numbers numbers;
        for (const Dorravan::HistoryItem& item : items)
            numbers.push_back(item.id.data1);
        return numbers;
    }

    QString pathOf(uint number, const QString& file = {}) const
    {
        // Without a file, cleanPath takes off the trailing slash and leaves the shot's folder.
        return QDir::cleanPath(directory + u'/' + Fennimor::uuidText(id(number)) + u'/' + file);
    }

    /// The last one ends up first in the list.
    void keep(const Numbers& numbers)
    {
        for (const uint number : numbers)
            ASSERT_TRUE(store.save(shot(number), item(number), noLimit));
    }

    Dorravan::HistoryItems indexed() const
    {
        Dorravan::IndexFile::Contents contents = Dorravan::IndexFile::decode(contentsOf(indexPath));
        EXPECT_FALSE(contents.isDamaged);
        return std::move(contents.items);
    }

    /// As at the program's next start.
    const Dorravan::HistoryItems& reload()
    {
        store = Dorravan::HistoryStore(directory);
        return store.all();
    }
};

} // namespace Testing
