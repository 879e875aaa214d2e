<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="tiles" tilewidth="16" tileheight="16" tilecount="6" columns="6">
 <image source="tiles.xpm" width="96" height="16"/>
 <tile id="0"><properties><property name="terrain" value="ground"/></properties></tile>
 <tile id="1"><properties><property name="terrain" value="ledge"/></properties></tile>
 <tile id="2"><properties><property name="terrain" value="wall"/></properties></tile>
 <tile id="3"><properties><property name="terrain" value="hidden"/></properties></tile>
 <tile id="4" type="coin"><properties><property name="anchor" value="[0.5, 0]"/></properties></tile>
 <tile id="5" type="spikes"><properties><property name="anchor" value="[0.5, 0]"/></properties></tile>
</tileset>
