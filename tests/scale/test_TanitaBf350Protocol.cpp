// The scale conversation against a scale on a pseudo-terminal.
#include "framework/Clock.h"
#include "scale/TanitaBf350Protocol.h"
#include "scale/clsScaleData.h"
#include "scale/iScaleCaller.h"
#include "support/FakeScale.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <QTest>
#include <functional>
#include <memory>

namespace {

constexpr TanitaBf350Protocol::Timing kFast{100, 400, 500};

struct CountingCaller : iScaleCaller {
  void ScaleDataReceived(clsScaleData& data) override {
    ++Calls;
    Last = data;
  }
  int Calls = 0;
  clsScaleData Last;
};

// A woman of 5 ft 4 in who turned 34 a week ago.
std::shared_ptr<clsScaleData> Client() {
  auto data = std::make_shared<clsScaleData>();
  data->Gender = 2;
  data->BirthDate = NullableDate(Clock::Now().date().addYears(-34).addDays(-7));
  data->HeightFeet = 5;
  data->HeightInches = 4;
  return data;
}

class ScaleProtocol : public ::testing::Test {
protected:
  void SetUp() override {
    mData = Client();
    mEngine.SetScaleData(mData);
    mEngine.SetCaller(&mCaller);
    QObject::connect(&mEngine, &TanitaBf350Protocol::MessageChanged,
                     [this](const QString& message, bool) { mMessages << message; });
  }

  SerialPortRef Port() const { return std::make_shared<SerialPort>(QStringLiteral("pty"), mScale.SlavePath()); }
  void Send(qint64 bodyType = 0) { mEngine.SendData(Port(), bodyType); }
  // Waits for the transfer to end, whichever way.
  bool Ended(int ms = 3000) {
    return QTest::qWaitFor([this] { return !mEngine.IsBusy(); }, ms);
  }

  FakeScale mScale;
  TanitaBf350Protocol mEngine{kFast};
  CountingCaller mCaller;
  std::shared_ptr<clsScaleData> mData;
  QStringList mMessages;
};

const QString kReceiveError = QStringLiteral(
    "Error: There was an error while receiving information from the scale. Please turn the scale off and back on and "
    "try again.");
const QString kNotReady = QStringLiteral(
    "Error: Please make sure your BF Series scale is turned on, is properly connected to your computer's serial "
    "port, you have selected the correct Com Port, the scale is set to remote mode, and it is ready to receive data.");

}  // namespace

TEST_F(ScaleProtocol, SendsTheClientAndDeliversTheReading) {
  Send(0);
  EXPECT_EQ(mEngine.TaskStatus(), TanitaBf350Protocol::Sending);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(mScale.Received(), QByteArray("U1\r\nR0\r\nD0000.0\r\nD12\r\nD20\r\nD434\r\nD3064.0\r\nG1\r\n"));
  EXPECT_EQ(mMessages, QStringList({"Sending data...", "Data successfully sent! Please step on the scale.",
                                    "Data successfully received!"}));
  EXPECT_EQ(mEngine.TaskStatus(), TanitaBf350Protocol::Idle);
  EXPECT_TRUE(mEngine.HasSuccessfulRun());
  ASSERT_EQ(mCaller.Calls, 1);
  // The reading lands in the record the caller handed over.
  EXPECT_EQ(mData->Gender, 2);
  EXPECT_EQ(mData->HeightFeet, 5);
  EXPECT_EQ(mData->HeightInches, 4);
  EXPECT_DOUBLE_EQ(mData->Weight, 130.4);
  EXPECT_DOUBLE_EQ(mData->FatPct, 28.5);
  EXPECT_DOUBLE_EQ(mData->TBW, 34.2);
  EXPECT_EQ(mData->BodyType, 0);
  EXPECT_DOUBLE_EQ(mCaller.Last.Weight, 130.4);
}

TEST_F(ScaleProtocol, ScenariosOfTheScale) {
  struct Case {
    const char* name;
    std::function<void(FakeScale&)> setUp;
    QString message;  // the last message shown
    bool delivered;
  };
  const QString received = QStringLiteral("Data successfully received!");
  const Case cases[] = {
      {"U! reply", [](FakeScale& s) { s.FirstReply = "U!\r\n"; },
       "Error: There was an error in sending the information to the scale. Please try sending again: U!\r\n", false},
      {"wrong echo", [](FakeScale& s) { s.FirstReply = "R0\r\n"; }, kNotReady, false},
      {"echo and one byte more", [](FakeScale& s) { s.AfterEcho = "X"; }, kNotReady, false},
      {"lower-case echo", [](FakeScale& s) { s.LowerCaseEcho = true; }, received, true},
      {"echo split over two writes", [](FakeScale& s) { s.SplitEcho = true; }, received, true},
      {"result of 8 fields", [](FakeScale& s) { s.ResultPieces = {"0,2,64,130.4,512,28.5,37.2,93.2\r\n"}; },
       kReceiveError, false},
      {"result of 12 fields", [](FakeScale& s) { s.ResultPieces = {"0,2,64,130.4,512,28.5,37.2,93.2,34.2,1,2,3\r\n"}; },
       received, true},
      {"result line in two pieces close together",
       [](FakeScale& s) {
         s.ResultPieces = {"0,2,64,130.4,", "512,28.5,37.2,93.2,34.2\r\n"};
         s.PieceGapMs = 30;
       },
       received, true},
      {"result line split by a pause longer than the quiet period",
       [](FakeScale& s) {
         s.ResultPieces = {"0,2,64,130.4,", "512,28.5,37.2,93.2,34.2\r\n"};
         s.PieceGapMs = 250;
       },
       kReceiveError, false},
      {"weight not a number", [](FakeScale& s) { s.ResultPieces = {"0,2,64,---.-,512,28.5,37.2,93.2,34.2\r\n"}; },
       kReceiveError, false},
      {"silent scale", [](FakeScale& s) { s.Silent = true; }, kNotReady, false},
      {"no result after the commands", [](FakeScale& s) { s.ResultPieces.clear(); }, kReceiveError, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeScale scale;
    c.setUp(scale);
    auto data = Client();
    CountingCaller caller;
    TanitaBf350Protocol engine(kFast);
    engine.SetScaleData(data);
    engine.SetCaller(&caller);
    engine.SendData(std::make_shared<SerialPort>(QStringLiteral("pty"), scale.SlavePath()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&engine] { return !engine.IsBusy(); }, 3000));
    EXPECT_EQ(engine.Message(), c.message);
    EXPECT_EQ(engine.HasSuccessfulRun(), c.delivered);
    EXPECT_EQ(caller.Calls, c.delivered ? 1 : 0);
    EXPECT_EQ(engine.TaskStatus(), c.delivered ? TanitaBf350Protocol::Idle : TanitaBf350Protocol::Failed);
    // A refused reading leaves the record as it was sent.
    EXPECT_DOUBLE_EQ(data->Weight, c.delivered ? 130.4 : 0.0);
    // Nothing further arrives once the transfer has ended.
    QTest::qWait(300);
    EXPECT_EQ(caller.Calls, c.delivered ? 1 : 0);
  }
}

TEST_F(ScaleProtocol, CancelWhileWaitingDeliversNothingLater) {
  mScale.ResultDelayMs = 150;
  Send();
  ASSERT_TRUE(QTest::qWaitFor([this] { return mEngine.TaskStatus() == TanitaBf350Protocol::Waiting; }, 3000));
  mEngine.Cancel();
  EXPECT_EQ(mEngine.TaskStatus(), TanitaBf350Protocol::Failed);
  EXPECT_EQ(mEngine.Message(), TanitaBf350Protocol::CancelledMessage());
  QTest::qWait(400);  // the scale's line and the quiet period have passed
  EXPECT_EQ(mCaller.Calls, 0);
  EXPECT_FALSE(mEngine.HasSuccessfulRun());
  EXPECT_DOUBLE_EQ(mData->Weight, 0.0);
}

TEST_F(ScaleProtocol, CancelAfterTheLineArrivedStopsTheQuietTimer) {
  mScale.ResultDelayMs = 10;
  Send();
  ASSERT_TRUE(QTest::qWaitFor([this] { return mScale.Commands().size() == 8; }, 3000));
  QTest::qWait(50);  // the line is in, the quiet period runs
  ASSERT_TRUE(mEngine.IsBusy());
  mEngine.Cancel();
  QTest::qWait(300);
  EXPECT_EQ(mCaller.Calls, 0);
  EXPECT_EQ(mEngine.Message(), TanitaBf350Protocol::CancelledMessage());
}

TEST_F(ScaleProtocol, ASecondSendDuringATransferIsIgnoredAndASendAfterAFailureStartsAfresh) {
  mScale.FirstReply = "U!\r\n";
  Send();
  Send();
  ASSERT_TRUE(Ended());
  EXPECT_EQ(mScale.Received(), QByteArray("U1\r\n"));
  mScale.FirstReply.clear();
  Send(2);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(mScale.Commands().mid(1),
            QList<QByteArray>({"U1", "R0", "D0000.0", "D12", "D22", "D434", "D3064.0", "G1"}));
  EXPECT_EQ(mCaller.Calls, 1);
  EXPECT_EQ(mData->BodyType, 2);
}

TEST_F(ScaleProtocol, FailsWithoutDataOrWithoutAPort) {
  mEngine.SetScaleData(nullptr);
  Send();
  EXPECT_EQ(mEngine.Message(),
            "Error: There was an error with the data that was collected for the scale. It's possible you did not "
            "enter the height, birth date, and gender at a previous step.");
  mEngine.SetScaleData(mData);
  mEngine.SendData(nullptr, 0);
  EXPECT_EQ(mEngine.Message(),
            "Error: There was an error opening the port. Please double check your connection to "
            "the scale and your selected port.");
  mEngine.SendData(std::make_shared<SerialPort>("none", "/dev/no-such-port"), 0);
  EXPECT_EQ(mEngine.TaskStatus(), TanitaBf350Protocol::Failed);
  EXPECT_TRUE(mScale.Received().isEmpty());
}

TEST(ScaleCommands, AgeAndHeightForms) {
  struct Case {
    int ageYears;
    qint64 inches;
    qint64 gender;
    qint64 bodyType;
    QList<QByteArray> values;
  };
  const Case cases[] = {
      {5, 62, 1, 0, {"D11\r\n", "D20\r\n", "D405\r\n", "D3062.0\r\n"}},
      {34, 64, 2, 2, {"D12\r\n", "D22\r\n", "D434\r\n", "D3064.0\r\n"}},
      {101, 1000, 2, 0, {"D12\r\n", "D20\r\n", "D4101\r\n", "D31000.0\r\n"}},
  };
  for (const Case& c : cases) {
    clsScaleData data;
    data.BirthDate = NullableDate(Clock::Now().date().addYears(-c.ageYears));
    data.HeightAsInches(c.inches);
    data.Gender = c.gender;
    data.BodyType = c.bodyType;
    const auto table = TanitaBf350Protocol::PrepareSendData(data);
    ASSERT_EQ(table.size(), 8);
    QList<QByteArray> values;
    for (int i = 3; i < 7; ++i) values << table[i].first;
    EXPECT_EQ(values, c.values) << c.ageYears;
    for (const auto& [command, echo] : table) EXPECT_EQ(echo, command.left(2) + "\r\n");
  }
}

TEST(ScaleResult, RefusesGarbledReadingsAndKeepsTheRecord) {
  struct Case {
    const char* line;
    bool accepted;
  };
  const Case cases[] = {
      {"0,1,70,180.2,0,75,0,0,40.1\r\n", true},
      {"0,2,xx,180.2,0,0,0,0,n/a", true},  // a height or TBW that is no number reads as 0
      {"0,1,70,abc,0,20,0,0,40", false},
      {"0,1,70,0,0,20,0,0,40", false},
      {"0,1,70,-5,0,20,0,0,40", false},
      {"0,1,70,180,0,75.1,0,0,40", false},
      {"0,1,70,180,0,-1,0,0,40", false},
      {"0,0,70,180,0,20,0,0,40", false},
      {"0,3,70,180,0,20,0,0,40", false},
      {"", false},
  };
  for (const Case& c : cases) {
    clsScaleData data;
    data.Gender = 9;
    EXPECT_EQ(TanitaBf350Protocol::ReadResult(c.line, data), c.accepted) << c.line;
    if (!c.accepted) EXPECT_EQ(data.Gender, 9) << c.line;
  }
  clsScaleData data;
  ASSERT_TRUE(TanitaBf350Protocol::ReadResult("0,2,xx,180.2,0,0,0,0,n/a", data));
  EXPECT_EQ(data.HeightAsInches(), 0);
  EXPECT_DOUBLE_EQ(data.TBW, 0.0);
}

TEST(ScaleData, HeightAsInches) {
  struct Case {
    qint64 set;
    qint64 feet;
    qint64 inches;
    double centimeters;
  };
  const Case cases[] = {{70, 5, 10, 177.8}, {12, 1, 0, 30.48}, {0, 0, 0, 0}, {-7, 0, 0, 0}};
  for (const Case& c : cases) {
    clsScaleData data;
    data.HeightFeet = 9;
    data.HeightInches = 9;
    data.HeightAsInches(c.set);
    EXPECT_EQ(data.HeightFeet, c.feet) << c.set;
    EXPECT_EQ(data.HeightInches, c.inches) << c.set;
    EXPECT_NEAR(data.HeightAsCentimeters(), c.centimeters, 1e-9) << c.set;
  }
  clsScaleData data;
  data.HeightFeet = 5;
  data.HeightInches = 14;
  EXPECT_EQ(data.HeightAsInches(), 74);
}
