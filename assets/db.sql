-- The database that a new installation starts from. The build turns this file into assets/db.sqlite.
-- The game creates its other tables when it opens the database.

-- Raise this together with Constants::DatabaseVersion to make installed games take over the feature rows below.
PRAGMA user_version = 107;

create table FeaturesConfig (
    type integer primary key, title varchar, status integer default 100,
    tag1 varchar default '', tag2 varchar default '', tag3 varchar default '',
    tag4 varchar default '', tag5 varchar default '', tag6 varchar default '',
    dt varchar default '0', isDel integer default 0, updatedAt varchar default '', createdAt varchar default '',
    ts bigint default 0, actDt varchar default '0', minVersion integer default 0, os varchar default 'android'
);

-- Seconds between a paying player's videos; whether the game screen has a video button.
insert into FeaturesConfig (type, title, tag3, tag4) values (0, 'Rewarded videos', '0', '1');

-- Seconds: of play between two, after install, in the background, between ad breaks.
insert into FeaturesConfig (type, title, tag1, tag2, tag3, tag4) values (19, 'Interstitials', '120', '120', '180', '340');

-- How often it may be repeated; title; message.
insert into FeaturesConfig (type, title, tag3, tag4, tag5)
values (43, 'Share popup', '3', 'SHARE THE FUN', 'Enjoying Solvary? Challenge your friends to beat your best score!');

-- Title; message.
insert into FeaturesConfig (type, title, tag4, tag5)
values (50, 'Rate popup', 'Rate us on the Store?', 'Enjoying Solvary? Tell us how we are doing!');

insert into FeaturesConfig (type, title) values (80, 'Merge text effect'), (81, 'Merge diamond effect');

-- A rewarded video (40) and sharing (60).
insert into FeaturesConfig (type, title, tag1) values (105, 'Rewards', json('[
    {"type": 40, "hints": 20, "msg": "Congratulations!\n+20 Diamonds Rewarded!"},
    {"type": 60, "hints": 50, "msg": "Congratulations!\n+50 Diamonds Rewarded!"}
]'));

-- One weight per value of the window, lowest first.
insert into FeaturesConfig (type, title, tag2) values (810, 'Piece weights', '100,95,90,85,80');

-- Hammer, swap, missile, bomb, discard, double-up. These can only raise the built-in prices.
insert into FeaturesConfig (type, title, tag1, tag2, tag3, tag4, tag5, tag6)
values (2500, 'Power-up prices', '50', '50', '100', '75', '30', '120');

-- Kind (0 video, 1 diamonds, 2 both); locks at once; blocks between batches; free tiles needed; price.
insert into FeaturesConfig (type, title, tag1, tag2, tag3, tag4, tag5)
values (3000, 'Locked tiles', '0', '1', '2', '7', '30');

create table MilestoneDef (
    blockExp integer primary key, offers integer, availed integer, reward integer, duCost integer,
    offerMsg varchar, status integer
);

-- Every block from 7 to infinity is a milestone. The economy sets reward and price when it makes the offer.
with recursive blocks (blockExp) as (select 7 union all select blockExp + 1 from blocks where blockExp < 1000)
insert into MilestoneDef select blockExp, 0, 0, 5, 120, 'CONGRATULATIONS!', 100 from blocks;
