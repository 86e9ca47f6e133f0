# The tests that take longest (seconds under the sanitizers, where they take longest), so that
# ctest starts them first and they run beside the many short ones instead of holding up the
# end of the run. ctest keeps its own timings after the first run; these are for a fresh
# build. A name that is no longer a test is passed over.
set(crease_slow_tests
    "InningsSoak.AutoplayInningsKeepTheScoreInvariants=19"
    "Replay.ARecordedAutoplayChallengeReplaysToTheSameReportAndStore=13"
    "ReportLines.AScriptedPathFromTheWelcomeScreenPlaysChallengeThreeAndReturns=7"
    "BattingTiming.WithoutASwipeTheBallPassesThroughTheBat=7"
    "BattingTiming.DeliveryAfterDeliveryOfAnInningsTheSwipeMeetsTheBall=7"
    "InningsRun.AChallengeRecordsItsResultOnlyOnItself=7"
    "InningsRun.AFullMatchEndsWhenItsNeedLineRunsOut=6"
    "AutoplayPerson.SwipesToTheCursorsSideAsTheBallPitches=7"
    "ReportLines.ShotPointsAgreeWithTheInningsLogAndSixesLeaveTheGround=7"
    "RecordedInnings.RecordingTheSoundChangesNothingInTheGame=6"
    "RecordedInnings.SilenceUntilTheFirstReleaseAndTheBowlerHeardAtIt=6"
    "RecordedInnings.TheMatchHasTheCrowdsAmbienceAndNotTheMenuMusic=6"
    "RecordedInnings.TheFileIsAWholeStereoRecordingOfEveryFrame=6"
    "RecordedInnings.TheBatIsHeardWithinAFrameOfTheContact=6"
    "ThemeInnings.InTheProThemeTheScoreCarriesThePlayersTeam=6"
    "ThemeInnings.InTheStreetTheClothesStayWithTheBatsmenAndTheScoreHasNoTeam=5"
    "WatchAgain.TheReplayPlaysTheSameInningsAndChangesNothingStored=5")
foreach(side Left Right)
  foreach(n RANGE 0 6)
    list(APPEND crease_slow_tests
         "Routines/BattingTimingRoutine.ASwipeOnTheDeliverysSideMeetsTheBall/${side}${n}=5")
  endforeach()
endforeach()
foreach(entry ${crease_slow_tests})
  string(FIND "${entry}" "=" at REVERSE)
  string(SUBSTRING "${entry}" 0 ${at} name)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${entry}" ${at} -1 seconds)
  set_tests_properties("${name}" PROPERTIES COST ${seconds})
endforeach()
